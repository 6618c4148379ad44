// help_pages_test.cpp: the help pages in the program folder read well in the
// help window: valid UTF-8, the topics the programs jump to, working links,
// and the menu captions as the user sees them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "help_pages.h"

namespace qarn::media {
namespace {

// QTextDocument needs a GUI application for its fonts.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "test_media";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};
const testing::Environment* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A menu caption as the menu shows it: "スタート(&G)" reads "スタート(G)".
QString Shown(const char* caption) {
    return QString::fromUtf8(caption).remove(QLatin1Char('&'));
}

// Anchor names where the help window looks for them when it scrolls to a
// topic: on a block's own format and on the formats of its text fragments.
std::set<QString> DocumentAnchors(const QTextDocument& doc) {
    std::set<QString> names;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (const QString& name : block.charFormat().anchorNames()) names.insert(name);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames()) names.insert(name);
        }
    }
    return names;
}

struct Page {
    const char* file;
    std::vector<const char*> topics;    // anchors the program opens directly
    std::vector<const char*> captions;  // menu captions exactly as the programs set them
};

const Page kPages[] = {
    {"Qarn.html",
     {"100", "101"},
     {"ゲーム(&F)", "スタート(&G)", "ストップ(&S)", "リスタート(&R)", "ゲームファイルを開く(&O)",
      "ゲームファイルを閉じる(&C)", "ゲームファイルの編集", "初級", "中級", "上級", "超級", "スコア",
      "おわり(&E)", "セットアップ", "サウンド", "矢印キーの方向にセルを移動", "矢印キーと逆方向にセルを移動",
      "右クリックを無視", "右クリックで加速", "右クリックで減速", "右クリックでスパート",
      "ダブルクリックを無視", "ダブルクリックで加速", "ダブルクリックで減速", "ダブルクリックでスパート",
      "サイズ", "ヘルプ", "あそびかた", "バージョン情報"}},
    {"QarnEdit.html",
     {},
     {"ファイル(&F)", "新規ファイル(&N)", "ファイルを開く(&O)", "ファイルの上書き保存(&W)", "名前を付けて保存(&N)",
      "ファイルを閉じる(&Z)", "おわり(&F)", "編集(&E)", "切り取り(&X)", "コピー(&C)", "貼り付け(&V)", "削除(&D)",
      "全面選択(&A)", "ゲーム(&G)", "前ゲーム(&P)", "次ゲーム(&N)", "先頭ゲーム(&T)", "最終ゲーム(&B)",
      "指定ゲーム(&J)", "テスト(&Q)", "ヘルプ(&H)", "つかいかた(&H)", "バージョン情報(&R)", "アイコン操作",
      "セル操作", "セル位置 ( X , Y )", "セル回転 (   0°)", "セル回転 (  90°)", "セル回転 ( 180°)",
      "セル回転 ( 270°)"}},
};

class HelpPageTest : public testing::TestWithParam<Page> {
protected:
    std::string Text() const { return ReadText(std::filesystem::path(QARN_PROGRAM_DIR) / GetParam().file); }
};

TEST_P(HelpPageTest, IsInstalledAsValidUtf8) {
    const auto path = std::filesystem::path(QARN_PROGRAM_DIR) / GetParam().file;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const std::string text = Text();
    EXPECT_GT(text.size(), 1000u);
    EXPECT_TRUE(IsValidUtf8(text));
}

// The help window scrolls to a topic by its anchor name; a missing one would
// leave the user at the top of the page. Every link inside the page must land too.
TEST_P(HelpPageTest, TopicsAndInPageLinksResolve) {
    const std::string text = Text();
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const std::set<QString> anchors = DocumentAnchors(doc);
    for (const char* topic : GetParam().topics) {
        EXPECT_TRUE(anchors.count(QString::fromLatin1(topic))) << "topic " << topic;
        EXPECT_NE(text.find(std::string("<a name=\"") + topic + "\"></a>"), std::string::npos) << topic;
    }
    const std::regex link("href=\"#([^\"]+)\"");
    int links = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
        ++links;
        const QString target = QString::fromStdString((*it)[1].str());
        EXPECT_TRUE(anchors.count(target)) << "link to #" << target.toStdString() << " has no anchor";
    }
    EXPECT_GT(links, 5) << "the page should open with a table of contents";
}

TEST_P(HelpPageTest, NamesEveryMenuCaptionAsShown) {
    const std::string text = Text();
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const QString shown = doc.toPlainText();
    for (const char* caption : GetParam().captions) {
        EXPECT_TRUE(shown.contains(Shown(caption))) << caption;
    }
}

INSTANTIATE_TEST_SUITE_P(TwoPages, HelpPageTest, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<Page>& info) {
                             return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

// A page that is not UTF-8 is refused, and the page already installed stays
// as it was rather than being replaced by garbage.
TEST(InstallHelpPage, RefusesBadSourceAndKeepsTheInstalledPage) {
    // Inside the test's own build folder, so parallel builds do not collide.
    const auto root = std::filesystem::current_path() / "help_install_test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "src");
    std::filesystem::create_directories(root / "out");
    std::ofstream(root / "out" / "Qarn.html") << "old page";
    std::ofstream(root / "src" / "Qarn.html") << "\x82\xA0\x82\xA9";  // Shift-JIS, not UTF-8

    std::string error;
    EXPECT_FALSE(InstallHelpPage(root / "src", root / "out", "Qarn.html", error));
    EXPECT_NE(error.find("UTF-8"), std::string::npos) << error;
    EXPECT_EQ(ReadText(root / "out" / "Qarn.html"), "old page");

    error.clear();
    EXPECT_FALSE(InstallHelpPage(root / "src", root / "out", "QarnEdit.html", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(root / "out" / "QarnEdit.html"));

    std::ofstream(root / "src" / "Qarn.html", std::ios::trunc) << "<p>あそびかた</p>";
    EXPECT_TRUE(InstallHelpPage(root / "src", root / "out", "Qarn.html", error)) << error;
    EXPECT_EQ(ReadText(root / "out" / "Qarn.html"), "<p>あそびかた</p>");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace qarn::media
