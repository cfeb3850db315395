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
        case pugi::node_comment:
            return "a comment";
        case pugi::node_pi:
            return "a processing instruction";
        case pugi::node_pcdata:
            return "loose text";
        case pugi::node_cdata:
            return "a CDATA section";
        case pugi::node_doctype:
            return "a document type";
        case pugi::node_declaration:
            return "an XML declaration";
        default:
            return "a node that is not an element";
    }
}

// The text of all descendants joined in document order (entities already decoded).
void appendTextContent(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                out += child.value();
                break;
            case pugi::node_element:
                appendTextContent(child, out);
                break;
            default:
                break;
        }
    }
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
        return fail("not valid XML (" + std::string(parsed.description()) + " at line " +
                    std::to_string(lineAt(xml, parsed.offset)) + ")");
    }

    pugi::xml_node root;
    for (pugi::xml_node top : doc.children()) {
        if (top.type() == pugi::node_element) {
            if (root)
                return fail("more than one root element (line " + std::to_string(lineAt(xml, top.offset_debug())) +
                            ")");
            root = top;
        } else if (top.type() == pugi::node_pcdata && !isXmlWhitespace(top.value())) {
            return fail("text outside the root element (line " + std::to_string(lineAt(xml, top.offset_debug())) + ")");
        }
    }
    if (!root) return fail("no root element");

    std::unordered_map<std::string, int> firstLine;
    for (pugi::xml_node child : root.children()) {
        int line = lineAt(xml, child.offset_debug());
        if (child.type() == pugi::node_pcdata && isXmlWhitespace(child.value())) continue;
        if (child.type() != pugi::node_element) {
            return fail(std::string(describe(child.type())) + " directly under the root (line " + std::to_string(line) +
                        "); only elements may be there");
        }
        std::string key = child.attribute("key").value();
        auto [it, inserted] = firstLine.emplace(key, line);
        if (!inserted) {
            return fail("the key \"" + key + "\" appears twice (lines " + std::to_string(it->second) + " and " +
                        std::to_string(line) + ")");
        }
        std::string text;
        appendTextContent(child, text);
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
