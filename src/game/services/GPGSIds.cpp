/*
 * Turns the identifiers set by the build configuration into strings and offers the achievements as
 * one ordered table.
 */
#include "game/services/GPGSIds.h"

// These strings are constructed during program start-up. The order between source files is not
// fixed, so the initialiser of a static object elsewhere must not read them.
const std::string GPGSIds::achievement_toca_el_primer_boton = BR_GPGS_ACHIEVEMENT_FIRST_BUTTON;
const std::string GPGSIds::achievement_completa_el_nivel_1 = BR_GPGS_ACHIEVEMENT_LEVEL_1;
const std::string GPGSIds::achievement_completa_el_nivel_2 = BR_GPGS_ACHIEVEMENT_LEVEL_2;
const std::string GPGSIds::achievement_completa_el_nivel_3 = BR_GPGS_ACHIEVEMENT_LEVEL_3;
const std::string GPGSIds::achievement_completa_el_nivel_4 = BR_GPGS_ACHIEVEMENT_LEVEL_4;
const std::string GPGSIds::achievement_completa_el_nivel_5 = BR_GPGS_ACHIEVEMENT_LEVEL_5;
const std::string GPGSIds::achievement_completa_el_nivel_6 = BR_GPGS_ACHIEVEMENT_LEVEL_6;
const std::string GPGSIds::achievement_completa_el_nivel_7 = BR_GPGS_ACHIEVEMENT_LEVEL_7;
const std::string GPGSIds::achievement_completa_el_nivel_8 = BR_GPGS_ACHIEVEMENT_LEVEL_8;
const std::string GPGSIds::achievement_completa_el_nivel_9 = BR_GPGS_ACHIEVEMENT_LEVEL_9;
const std::string GPGSIds::achievement_completa_el_nivel_10 = BR_GPGS_ACHIEVEMENT_LEVEL_10;
const std::string GPGSIds::achievement_te_caiste = BR_GPGS_ACHIEVEMENT_FELL;
const std::string GPGSIds::leaderboard_main = BR_GPGS_LEADERBOARD_MAIN;

// Returns pointers to the static strings above, so none is null and nothing is copied. The order
// is a contract: index 0 is the first button, 1 to 10 are the levels and 11 is the fall.
// localizedAchievements picks titles by these indices, so a reordering here would attach titles to
// the wrong achievements.
std::array<const std::string*, 12> GPGSIds::achievements() {
    return {&achievement_toca_el_primer_boton, &achievement_completa_el_nivel_1,  &achievement_completa_el_nivel_2,
            &achievement_completa_el_nivel_3,  &achievement_completa_el_nivel_4,  &achievement_completa_el_nivel_5,
            &achievement_completa_el_nivel_6,  &achievement_completa_el_nivel_7,  &achievement_completa_el_nivel_8,
            &achievement_completa_el_nivel_9,  &achievement_completa_el_nivel_10, &achievement_te_caiste};
}
