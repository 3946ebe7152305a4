/*
 * Holds one process-wide TOML catalogue of texts and serves lookups from it by table and key.
 * LoadTextCatalogue reads a file and hands its contents to LoadTextCatalogueText, which parses
 * them into the shared document. GetTextInto looks up the table, then the key, and passes the text
 * through the expander only when it contains a brace. GetText(key) uses the table last given to
 * SetTextTable, so SetTextTable should be called before it.
 */
#include "settings/text_catalogue.h"

#include <toml++/toml.h>

#include "platform/files.h"
#include "support/log.h"
#include "support/replace_all.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// The largest file ReadWholeFile is asked to read: 16 shifted left by 20 bits, which is 16 MiB.
constexpr size_t kCatalogueFileLimit = 16u << 20;

struct TextCatalogue {
    toml::table document;
    std::string currentTable;
    TextExpander expander;
};

TextCatalogue& Catalogue()
{
    // Built on first use, so a lookup made before any load sees an empty document.
    static TextCatalogue catalogue;
    return catalogue;
}

}  // namespace

bool LoadTextCatalogueText(std::string_view text)
{
    TextCatalogue& catalogue = Catalogue();
    // The document is emptied before parsing: if toml::parse throws, the catalogue is left empty
    // rather than keeping the previous texts.
    catalogue.document = toml::table{};
    try {
        catalogue.document = toml::parse(text);
        return true;
    } catch (const toml::parse_error& error) {
        LogWrite(ORVO_TEXT("Text catalogue not readable at line %u: %.*s"),
                 static_cast<unsigned>(error.source().begin.line), static_cast<int>(error.description().size()),
                 error.description().data());
    }
    return false;
}

void LoadTextCatalogue(const std::string& path)
{
    std::string text;
    if (platform::ReadWholeFile(path, text, kCatalogueFileLimit)) {
        // Every menu and page would be blank: say so once here, not only per lookup.
        const bool parsed = LoadTextCatalogueText(text);
        // A document that parsed but is empty gets its own message. A failed parse was already
        // logged and left the document empty, so neither branch logs it again.
        if (parsed && Catalogue().document.empty())
            LogWrite(ORVO_TEXT("Text catalogue %s holds no texts"), path.c_str());
        else if (!Catalogue().document.empty())
            LogWrite(ORVO_TEXT("Texts read from %s"), path.c_str());
        return;
    }
    // When the file cannot be read, the old catalogue is dropped here as well, so every later
    // lookup logs a miss.
    Catalogue().document = toml::table{};
    LogWrite(ORVO_TEXT("Text catalogue %s could not be opened"), path.c_str());
}

std::string FillIn(std::string text, std::string_view name, std::string_view value)
{
    // The name is wrapped in braces before replacing: FillIn("Slot {slot}", "slot", "3") gives
    // "Slot 3".
    ReplaceAll(text, "{" + std::string(name) + "}", value);
    return text;
}

void GetTextInto(std::string_view table, std::string_view key, std::string& text)
{
    // clear() keeps the string's capacity, and every miss below returns the empty text.
    text.clear();
    const TextCatalogue& catalogue = Catalogue();
    const toml::node* section = catalogue.document.get(table);
    // A table name that holds a plain value, not a table, is reported as a missing table.
    if (!section || !section->is_table()) {
        LogWrite(ORVO_TEXT("No text table %.*s (looking for %.*s)"), static_cast<int>(table.size()), table.data(),
                 static_cast<int>(key.size()), key.data());
        return;
    }
    const toml::node* entry = section->as_table()->get(key);
    if (!entry) {
        LogWrite(ORVO_TEXT("No text %.*s in table %.*s"), static_cast<int>(key.size()), key.data(),
                 static_cast<int>(table.size()), table.data());
        return;
    }
    // A non-string entry, such as a number, yields the empty default from value_or and is not
    // logged.
    text.assign(entry->value_or(std::string_view{}));
    // The expander builds a new text: only texts that can name a command go through it.
    if (catalogue.expander && text.find('{') != std::string::npos) text = catalogue.expander(text);
}

std::string GetText(std::string_view table, std::string_view key)
{
    std::string text;
    GetTextInto(table, key, text);
    return text;
}

std::string GetText(std::string_view key) { return GetText(Catalogue().currentTable, key); }

void SetTextTable(std::string_view table) { Catalogue().currentTable = table; }

// An empty function leaves texts unexpanded, because GetTextInto tests the expander before calling
// it.
void SetTextExpander(TextExpander expander) { Catalogue().expander = std::move(expander); }

}  // namespace orvo
