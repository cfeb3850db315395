#include "game/localization/LanguageFile.h"

#include <algorithm>
#include <pugixml.hpp>
#include <unordered_map>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"

namespace {

int lineAt(std::string_view text, ptrdiff_t offset) {
    if (offset < 0) return 0;
    auto end = text.begin() + std::min<ptrdiff_t>(offset, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

bool isXmlWhitespace(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

const char* describe(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_comment: return "a comment";
        case pugi::node_pi: return "a processing instruction";
        case pugi::node_pcdata: return "loose text";
        case pugi::node_cdata: return "a CDATA section";
        case pugi::node_doctype: return "a document type";
        case pugi::node_declaration: return "an XML declaration";
        default: return "a node that is not an element";
    }
}

// Elements inside a key's element (markup in a text); far more than any text needs.
constexpr int kMaxTextDepth = 32;

// The text of all descendants joined in document order (entities already decoded).
// False when elements nest deeper than kMaxTextDepth; `deepest` is then the element
// found too deep. The walk follows the tree's links, so deep nesting costs no stack.
bool appendTextContent(pugi::xml_node node, std::string& out, pugi::xml_node& deepest) {
    int depth = 0;
    pugi::xml_node child = node.first_child();
    while (child) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        if (child.type() == pugi::node_element && child.first_child()) {
            if (++depth > kMaxTextDepth) {
                deepest = child;
                return false;
            }
            child = child.first_child();
            continue;
        }
        // Next in document order: a sibling, or the sibling of the nearest parent that has one.
        while (child && !child.next_sibling() && child.parent() != node) {
            child = child.parent();
            --depth;
        }
        child = child ? child.next_sibling() : child;
    }
    return true;
}

}  // namespace

std::string replaceLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

LanguageFile parseLanguageFile(std::string_view xml) {
    LanguageFile file;
    auto fail = [&file](std::string reason) {
        file.entries.clear();
        file.error = std::move(reason);
        return file;
    };

    pugi::xml_document doc;
    // Whitespace-only text is kept so that a text of spaces stays as written; comments
    // and processing instructions are kept so that they can be refused under the root.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
    if (parsed.status == pugi::status_no_document_element) {
        return fail(isXmlWhitespace(xml) ? "no root element (the file is empty)" : "not valid XML (no root element)");
    }
    if (!parsed) {
        return fail("not valid XML (" + std::string(parsed.description()) + " at line " + std::to_string(lineAt(xml, parsed.offset)) + ")");
    }

    pugi::xml_node root;
    for (pugi::xml_node top : doc.children()) {
        if (top.type() == pugi::node_element) {
            if (root) return fail("more than one root element (line " + std::to_string(lineAt(xml, top.offset_debug())) + ")");
            root = top;
        } else if (top.type() == pugi::node_pcdata && !isXmlWhitespace(top.value())) {
            return fail("text outside the root element (line " + std::to_string(lineAt(xml, top.offset_debug())) + ")");
        }
    }
    if (!root) return fail("no root element");

    std::unordered_map<std::string, int> firstLine;
    // Lines are counted on from the previous key, so a file of many keys is read in one pass.
    ptrdiff_t countedTo = 0;
    int line = 1;
    for (pugi::xml_node child : root.children()) {
        ptrdiff_t at = std::clamp<ptrdiff_t>(child.offset_debug(), countedTo, static_cast<ptrdiff_t>(xml.size()));
        line += static_cast<int>(std::count(xml.begin() + countedTo, xml.begin() + at, '\n'));
        countedTo = at;
        if (child.type() == pugi::node_pcdata && isXmlWhitespace(child.value())) continue;
        if (child.type() != pugi::node_element) {
            return fail(std::string(describe(child.type())) + " directly under the root (line " + std::to_string(line) +
                        "); only elements may be there");
        }
        std::string key = child.attribute("key").value();
        auto [it, inserted] = firstLine.emplace(key, line);
        if (!inserted) {
            return fail("the key \"" + key + "\" appears twice (lines " + std::to_string(it->second) + " and " + std::to_string(line) +
                        ")");
        }
        std::string text;
        pugi::xml_node deepest;
        if (!appendTextContent(child, text, deepest))
            return fail("the text of \"" + key + "\" nests elements deeper than " + std::to_string(kMaxTextDepth) + " levels (line " +
                        std::to_string(lineAt(xml, deepest.offset_debug())) + ")");
        file.entries.emplace_back(std::move(key), replaceLineBreaks(text));
    }
    return file;
}

std::optional<std::string> readLanguageResource(std::string_view resource) {
    const std::string relative = std::string(resource) + ".xml";
    try {
        if (Engine* engine = Engine::tryCurrent())
            if (AssetDatabase* assets = engine->services().find<AssetDatabase>()) return assets->readText(relative);
        return AssetDatabase(defaultAssetFolder()).readText(relative);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
