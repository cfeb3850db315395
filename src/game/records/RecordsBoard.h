// The hub's level-information panel's records: the level's best medal (its disc and its
// name) and its table of the five best runs with their dates. The hub fills it when a
// portal opens the panel.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class Image;
class RichTextLabel;

class RecordsBoard : public Component {
public:
    Ref<Image> medalDisc;
    Ref<RichTextLabel> medalName;
    Ref<RichTextLabel> table;   // one line a run: "1.  00:35.20   4/01/2027"
    Ref<GameObject> emptyNote;  // "No runs yet"

    void show(int level);

    static void Describe(TypeBuilder<RecordsBoard>& t);
};

// The hub's count of medals: how many levels hold each medal as their best.
class MedalCount : public Component {
public:
    Ref<RichTextLabel> gold;
    Ref<RichTextLabel> silver;
    Ref<RichTextLabel> bronze;

    void OnStart() override;

    static void Describe(TypeBuilder<MedalCount>& t);
};
