/*
 * Scans every .h and .cpp file under the source tree's src folder line by line and fails if a line
 * makes a QTextEdit, QPlainTextEdit, QTextBrowser or QPlainTextBrowser directly, whether by new,
 * as a named object or as a base class. The first test pins which lines count as making one, so
 * the regex can be changed without it missing real cases or flagging mere uses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// Every text area of the program is made as a platform::PlainTextArea or RichTextArea, which
// refuse a paste of nothing: one made straight from Qt's class would crash on it again.
namespace {

bool makesBareTextArea(const std::string& line) {
  // Pointers, references and scoped names don't match: the by-value form needs whitespace and a
  // name right after the class, and the class must not follow a word character, ':' or '<'.
  static const std::regex made(
      R"(\bnew\s+Q(Plain)?Text(Edit|Browser)\b)"                      // new QTextEdit(...)
      R"(|(^|[^\w:<])Q(Plain)?Text(Edit|Browser)\s+\w+\s*[;({=])"     // QTextEdit edit;
      R"(|\b(public|protected|private)\s+Q(Plain)?Text(Edit|Browser)\b)");  // : public QTextEdit
  return std::regex_search(line, made);
}

}  // namespace

TEST(TextAreasMade, TheCheckTellsAMadeAreaFromAUsedOne) {
  struct Case {
    const char* line;
    bool made;
  };
  const Case cases[] = {
      {"  EFAbout = new QTextEdit(this);", true},
      {"  auto* e = new QPlainTextEdit;", true},
      {"  QPlainTextEdit editor(text);", true},
      {"QTextBrowser help{parent};", true},
      {"class Notes : public QTextEdit {", true},
      {"  EFAbout = new platform::RichTextArea(this);", false},
      {"  QPlainTextEdit* EFFonction = nullptr;", false},
      {"void clear(QTextEdit& e);", false},
      {"class QPlainTextEdit;", false},
      {"  if (auto* e = qobject_cast<QPlainTextEdit*>(target)) return;", false},
      {"  EFFonction->setLineWrapMode(QPlainTextEdit::NoWrap);", false},
      {"using RichTextArea = GuardedTextArea<QTextEdit>;", false},
  };
  for (const Case& c : cases) EXPECT_EQ(makesBareTextArea(c.line), c.made) << c.line;
}

TEST(TextAreasMade, NoSourceMakesABareQtTextArea) {
  const std::filesystem::path src = std::filesystem::path(ORDINATA_SOURCE_DIR) / "src";
  std::vector<std::string> found;
  std::size_t files = 0;
  // recursive_directory_iterator throws if the folder is missing, and the file count below catches
  // a folder that was found but is nearly empty.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    // Counting from 1 makes each finding read as file:line: text.
    for (int number = 1; std::getline(in, line); ++number) {
      if (makesBareTextArea(line)) {
        found.push_back(std::filesystem::relative(entry.path(), src).string() + ":" +
                        std::to_string(number) + ": " + line);
      }
    }
  }
  EXPECT_GT(files, 100u);  // the tree was found
  EXPECT_TRUE(found.empty()) << "made as a bare Qt text area (make it a platform::PlainTextArea "
                                "or RichTextArea, platform/TextArea.h):\n"
                             << testing::PrintToString(found);
}
