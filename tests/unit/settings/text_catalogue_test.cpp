/*
 * Tests the text catalogue: texts are loaded from [table] sections of quoted strings and looked up
 * by table and key, or by key in the table chosen with SetTextTable. A missing table, key or
 * non-string value yields an empty text and is logged. Texts with braces go through the expander
 * set with SetTextExpander, and an unreadable catalogue leaves nothing to look up.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "settings/text_catalogue.h"
#include "test_support.h"

namespace orvo {
namespace {

class TextCatalogueTest : public ::testing::Test {
protected:
    // Each test starts from the same catalogue, no expander and no current table; TearDown clears
    // the expander again.
    void SetUp() override
    {
        LoadTextCatalogueText("[Help]\nintro = \"Fly with {Move}.\"\ncount = 3\n[Tutorial]\nstep1 = \"Hello\"\n");
        SetTextExpander({});
        SetTextTable("");
    }
    void TearDown() override { SetTextExpander({}); }
};

TEST_F(TextCatalogueTest, LooksUpByTableAndKeyOrByTheCurrentTable)
{
    EXPECT_EQ(GetText("Help", "intro"), "Fly with {Move}.");
    SetTextTable("Tutorial");
    EXPECT_EQ(GetText("step1"), "Hello");
}

TEST_F(TextCatalogueTest, MissingTablesAndKeysAreLoggedAndEmpty)
{
    test::LogCapture log;
    EXPECT_EQ(GetText("Nope", "intro"), "");
    EXPECT_EQ(GetText("Help", "nope"), "");
    EXPECT_EQ(GetText("Help", "count"), "") << "a value that is no string";
    EXPECT_EQ(GetText("intro"), "") << "no current table yet";
    const auto lines = log.Lines();
    // Four empty lookups give three log lines, the first two naming the missing table and key.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Nope"), std::string::npos);
    EXPECT_NE(lines[1].find("nope"), std::string::npos);
}

TEST_F(TextCatalogueTest, TextsNamingCommandsPassThroughTheExpander)
{
    SetTextExpander([](const std::string& text) { return "[" + text + "]"; });
    EXPECT_EQ(GetText("Help", "intro"), "[Fly with {Move}.]");
    EXPECT_EQ(GetText("Tutorial", "step1"), "Hello") << "nothing in braces, nothing to expand";
}

TEST_F(TextCatalogueTest, AnUnreadableCatalogueIsEmpty)
{
    test::LogCapture log;
    // The unclosed header makes this load fail and empties what SetUp loaded.
    LoadTextCatalogueText("[Help\nintro = 1");
    EXPECT_EQ(GetText("Help", "intro"), "");
    test::TempFolder folder;
    LoadTextCatalogue(folder.File("absent.toml"));
    EXPECT_EQ(GetText("Help", "intro"), "");
    EXPECT_TRUE(log.Mentions("absent.toml"));
}

TEST_F(TextCatalogueTest, LettersBeyondAsciiReadThrough)
{
    // After a line-ending backslash the parser skips whitespace, asking about each letter.
    LoadTextCatalogueText("[Help]\nintro = \"\"\"Vol libre \\\n    \u00e9cran, \u00fc\u00df\"\"\"\n");
    EXPECT_EQ(GetText("Help", "intro"), "Vol libre \u00e9cran, \u00fc\u00df");
}

#ifdef ORVO_SHIPPED_TEXTS
TEST(ShippedTexts, TheCatalogueParses)
{
    test::LogCapture log;
    LoadTextCatalogue(ORVO_SHIPPED_TEXTS);
    EXPECT_FALSE(GetText("General", "title").empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Texts read from"), std::string::npos) << log.Lines()[0];
}
#endif

}  // namespace
}  // namespace orvo
