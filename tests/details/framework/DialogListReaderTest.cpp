/*
 * Tests the page-list reader on files written to a per-process temporary folder. Each file is
 * loaded through a DialogListReader into a DialogList while a scripted UI driver records any
 * message boxes. Read gathers three things: the load result, the box texts and a flat dump of the
 * resulting tree, so each table case checks all three together. Dump writes each node as
 * name|classid|localization, joins siblings with ';' and wraps children in parentheses, so both
 * nesting and early stops show up in one string. Further tests cover missing paths, repeated loads
 * into one list, the findChild helper, the list's nesting stack and a large file.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <win32/uidriver.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/DialogList.h"
#include "framework/DialogListReader.h"

namespace {

namespace fs = std::filesystem;

// "name|classid|localization(children);next".
std::string Dump(const std::vector<DialogListNode*>& nodes) {
  std::string text;
  for (const DialogListNode* node : nodes) {
    // A separator goes only between siblings, so the first node adds none and an empty node list
    // gives an empty string.
    if (!text.empty()) text += ";";
    text += node->getName() + "|" + node->getClassid() + "|" + node->getLocalization();
    // Children are rendered by the same recursion. For example, a node G with children P and Q
    // gives "G|c|l(P|c|l;Q|c|l)".
    std::vector<DialogListNode*> children = node->getChildren();
    if (!children.empty()) {
      text += '(';
      text += Dump(children);
      text += ')';
    }
  }
  return text;
}

class DialogListReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id is part of the folder name, so two test processes running at once write to
    // different folders.
    folder_ = fs::temp_directory_path() / ("kv_dialog_list_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  // Removes the folder and every file the test wrote into it, so the next test starts from an
  // empty folder.
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& content) {
    // Every call writes the same settings.xml with truncation, so a later Write replaces the
    // earlier content at an unchanged path.
    fs::path file = folder_ / "settings.xml";
    // Binary mode writes the text byte for byte, with no newline translation, so UTF-8 titles and
    // line breaks reach the reader exactly as given.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    return file.string();
  }

  fs::path folder_;
};

// What one load produced: the reader's return value, the text of each message box shown during it,
// and the Dump of the top-level nodes.
struct Outcome {
  bool loaded;
  std::vector<std::string> messages;
  std::string entries;
};

Outcome Read(const std::string& path) {
  win32::ScriptedDriver user;
  // The scoped installer routes the reader's message boxes to user for this function's lifetime,
  // where they are recorded instead of waiting for a real click.
  win32::ScopedUiDriver installed(user);
  DialogList list;
  DialogListReader reader(path, list);
  bool loaded = reader.load();
  std::vector<std::string> messages;
  // Every box must be a plain OK box. The type is checked per box, so a wrong style is reported
  // next to the texts that are still collected.
  for (const win32::MessageBoxRequest& box : user.MessageBoxes()) {
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK)) << "an OK box without an icon";
    messages.push_back(box.text);
  }
  return {loaded, messages, Dump(list.topLevelNodes())};
}

// Expected box texts, each with its trailing newline. Empty, non-XML and malformed files all
// expect kNotFound, while kParseError is expected only for an unexpected element under the root.
const std::vector<std::string> kNotFound{"File not found\n"};
const std::vector<std::string> kParseError{"Error during XML parsing\n"};
const std::vector<std::string> kNone{};

}  // namespace

TEST_F(DialogListReaderTest, ReadsEntriesAndReportsBadFilesAsTheUserSeesThem) {
  struct Case {
    const char* what;
    const char* xml;
    bool loaded;
    // Refers to one of the shared vectors above, which outlive the table.
    const std::vector<std::string>& messages;
    const char* entries;
  };
  // Each case gives the file text, the expected load result, the expected boxes and the expected
  // dump. A foreign element under the root stops with a parse-error box but keeps the entries read
  // before it ("A||"). An empty text element stops the whole load silently and keeps the partial
  // entry. An early stop inside a nested entry ends only that entry, so "C" is still read after
  // it.
  const Case cases[] = {
      {"empty file", "", false, kNotFound, ""},
      {"not XML", "Schematic Editor", false, kNotFound, ""},
      {"not well-formed", "<settings><dialog></settings>", false, kNotFound, ""},
      {"root without children", "<settings/>", true, kNone, ""},
      {"nested entries under any root",
       "<pages>\n <dialog><name>Schematic Editor</name><classid>Empty</classid><localization>internal</localization>\n"
       "  <dialog><name>Grid</name><classid>Grid</classid><localization>internal</localization></dialog>\n"
       "  <dialog><name>Nets</name><classid>Nets</classid><localization>internal</localization></dialog>\n"
       " </dialog>\n <dialog><name>Project</name><classid>x</classid><localization>projects</localization></dialog>\n"
       "</pages>",
       true, kNone, "Schematic Editor|Empty|internal(Grid|Grid|internal;Nets|Nets|internal);Project|x|projects"},
      {"another element under the root",
       "<settings><dialog><name>A</name></dialog><page/><dialog><name>B</name></dialog></settings>", false,
       kParseError, "A||"},
      {"element names are exact", "<settings><Dialog><name>A</name></Dialog></settings>", false, kParseError, ""},
      {"entry without name", "<s><dialog><classid>Grid</classid><localization>internal</localization></dialog></s>",
       true, kNone, "|Grid|internal"},
      {"a text element without text ends the entry and the file",
       "<s><dialog><classid>Grid</classid><name/><localization>internal</localization></dialog>"
       "<dialog><name>B</name></dialog></s>",
       false, kNone, "|Grid|"},
      {"a text element holding an element has no text",
       "<s><dialog><name><b>A</b></name></dialog><dialog><name>B</name></dialog></s>", false, kNone, "||"},
      {"a nested entry that ends early ends only itself",
       "<s><dialog><name>A</name><dialog><name>B</name><classid></classid><localization>x</localization></dialog>"
       "<classid>Empty</classid></dialog><dialog><name>C</name></dialog></s>",
       true, kNone, "A|Empty|(B||);C||"},
      {"texts after a nested entry still belong to the entry",
       "<s><dialog><name>A</name><dialog><name>B</name></dialog><localization>internal</localization></dialog></s>",
       true, kNone, "A||internal(B||)"},
      {"entries without texts add nothing and keep the nesting",
       "<s><dialog><name>A</name><dialog/></dialog><dialog/><dialog><icon>x</icon></dialog>"
       "<dialog><name>B</name></dialog></s>",
       true, kNone, "A||;B||"},
      {"texts as written", "<s><dialog><name> Grid </name><classid><![CDATA[a<b]]></classid>"
                           "<localization>C:\\Plugins\\pages.dll</localization></dialog></s>",
       true, kNone, " Grid |a<b|C:\\Plugins\\pages.dll"},
      {"entities are resolved", "<s><dialog><name>Pan &amp; Zoom</name></dialog></s>", true, kNone, "Pan & Zoom||"},
      {"a repeated text replaces the earlier one", "<s><dialog><name>A</name><name>B</name></dialog></s>", true,
       kNone, "B||"},
      {"comments, text and other elements are skipped",
       "<s><!-- pages -->text<dialog><!-- c --><name>A</name><icon>x</icon></dialog></s>", true, kNone, "A||"},
      {"Japanese titles", "<s><dialog><name>グリッド</name></dialog></s>", true, kNone, "グリッド||"},
  };
  // All cases rewrite the same file one after another, so each case reads only its own text.
  for (const Case& c : cases) {
    Outcome outcome = Read(Write(c.xml));
    EXPECT_EQ(outcome.loaded, c.loaded) << c.what;
    EXPECT_EQ(outcome.messages, c.messages) << c.what;
    EXPECT_EQ(outcome.entries, c.entries) << c.what;
  }
}

TEST_F(DialogListReaderTest, AMissingFileOrAFolderIsNotFound) {
  // Three paths that name no readable file: a missing file, the folder itself with a trailing
  // slash, and the empty string. Each must fail with exactly the not-found box and add no entries.
  for (std::string path : {(folder_ / "missing.xml").string(), folder_.string() + "/", std::string()}) {
    Outcome outcome = Read(path);
    EXPECT_FALSE(outcome.loaded) << path;
    EXPECT_EQ(outcome.messages, kNotFound) << path;
    EXPECT_EQ(outcome.entries, "") << path;
  }
}

TEST_F(DialogListReaderTest, TakesTheSystemsPathTextsAndReadsTheFileAgainOnEveryLoad) {
  std::string path = Write("<s><dialog><name>A</name></dialog></s>");
  std::string systemPath = path;
  // Replacing '/' with '\' gives the Windows-style path text that the reader must accept.
  std::replace(systemPath.begin(), systemPath.end(), '/', '\\');
  DialogList list;
  DialogListReader reader(systemPath, list);
  EXPECT_TRUE(reader.load());
  // The file behind the same reader changes between loads. "A||;B||" shows that the second load
  // reads the file again and appends to the list instead of replacing it.
  Write("<s><dialog><name>B</name></dialog></s>");
  EXPECT_TRUE(reader.load());
  EXPECT_EQ(Dump(list.topLevelNodes()), "A||;B||");
}

TEST(DialogListReaderFindChild, FindsTheFirstChildElementOfTheNameOnly) {
  struct Case {
    const char* what;
    const char* xml;
    const char* name;
    const char* found;  // the "id" of the element found; null for none
  };
  const Case cases[] = {
      {"the first of several", "<s><name id='1'/><classid id='2'/><name id='3'/></s>", "name", "1"},
      {"after other nodes", "<s>text<!-- c --><?pi x?><dialog id='1'/></s>", "dialog", "1"},
      {"names are exact", "<s><Name id='1'/><name id='2'/></s>", "name", "2"},
      {"a text node is no element", "<s>text</s>", "text", nullptr},
      {"a comment is no element", "<s><!-- c --></s>", "comment", nullptr},
      {"grandchildren are not searched", "<s><dialog><name id='1'/></dialog></s>", "name", nullptr},
      {"no children", "<s/>", "name", nullptr},
  };
  for (const Case& c : cases) {
    // The unique_ptr frees the parsed document with xmlFreeDoc even when an ASSERT below returns
    // early.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(xmlReadMemory(c.xml, static_cast<int>(std::strlen(c.xml)),
                                                                      nullptr, nullptr, 0),
                                                        xmlFreeDoc);
    ASSERT_TRUE(document) << c.what;
    // findChild looks only at the root's direct children and returns the first element whose name
    // matches exactly. Text, comment and processing-instruction nodes never match, and
    // grandchildren are not searched.
    const xmlNode* found = DialogListReader::findChild(xmlDocGetRootElement(document.get()), c.name);
    if (!c.found) {
      EXPECT_EQ(found, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(found, nullptr) << c.what;
    // xmlGetProp returns an allocated copy of the attribute, which the caller releases with
    // xmlFree.
    std::unique_ptr<xmlChar, void (*)(void*)> id(xmlGetProp(found, BAD_CAST "id"), xmlFree);
    EXPECT_STREQ(reinterpret_cast<const char*>(id.get()), c.found) << c.what;
  }
}

TEST(DialogList, NestingStackAndOwnership) {
  DialogList list;
  // On an empty stack, topNode gives null and popNode does nothing; pushing null leaves the stack
  // unchanged.
  EXPECT_EQ(list.topNode(), nullptr);
  list.popNode();
  list.pushNode(nullptr);
  EXPECT_EQ(list.topNode(), nullptr) << "a null node is not pushed";

  // A null parent makes a top-level node. Given the stack's top as parent, newNode links the new
  // node both ways, as getParent and getChildren confirm.
  DialogListNode* group = list.newNode(nullptr);
  list.pushNode(group);
  DialogListNode* page = list.newNode(list.topNode());
  EXPECT_EQ(page->getParent(), group);
  EXPECT_EQ(group->getChildren(), std::vector<DialogListNode*>{page});
  EXPECT_EQ(list.topLevelNodes(), std::vector<DialogListNode*>{group});
  // Popping the only pushed node empties the stack again.
  list.popNode();
  EXPECT_EQ(list.topNode(), nullptr);
}

namespace {

// A page list of sixteen thousand entries, each with a nested one, reads
// whole (bench/ holds the figure for the time it takes).
TEST_F(DialogListReaderTest, ALargeListReadsWhole) {
  constexpr int kEntries = 16000;
  std::string text = "<?xml version=\"1.0\"?>\n<settings>";
  // Each of the 16000 entries holds one nested entry, so the file has 32000 dialog elements. The
  // names G<n> and P<n> let the check below confirm both order and nesting at every index.
  for (int n = 0; n < kEntries; ++n) {
    text += "<dialog><name>G" + std::to_string(n) + "</name><classid>Grid</classid><localization>internal</localization>"
            "<dialog><name>P" + std::to_string(n) + "</name><classid>Nets</classid></dialog></dialog>";
  }
  text += "</settings>\n";
  win32::ScriptedDriver user;
  win32::ScopedUiDriver installed(user);
  DialogList list;
  ASSERT_TRUE(DialogListReader(Write(text), list).load());
  const std::vector<DialogListNode*> nodes = list.topLevelNodes();
  ASSERT_EQ(nodes.size(), static_cast<size_t>(kEntries));
  // Mismatches are counted instead of asserted one by one, so a failure gives one message rather
  // than thousands.
  int wrong = 0;
  for (int n = 0; n < kEntries; ++n) {
    const DialogListNode& node = *nodes[static_cast<size_t>(n)];
    const std::string number = std::to_string(n);
    wrong += node.getName() == std::string("G").append(number) && node.getChildren().size() == 1 &&
                     node.getChildren().front()->getName() == std::string("P").append(number)
                 ? 0
                 : 1;
  }
  EXPECT_EQ(wrong, 0);
  // A correct load of the whole list must show no box.
  EXPECT_TRUE(user.MessageBoxes().empty());
}

}  // namespace
