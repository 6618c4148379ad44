// score_dialog.h: the "Qarnのスコア" dialog: the ten best series, and a name
// box in the row that a new score earns.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/shell/scores.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qarn {

class Host;
struct GameState;

class ScoreDialog : public QDialog {
    Q_OBJECT
public:
    // The table lives in st; sco is the file that OK and Clear write, and
    // unsaved the session's entries that it does not hold yet. The dialog
    // shows the table on disk as it is now (see LoadShownScores); a save
    // that fails is told through host.
    ScoreDialog(GameState& st, std::filesystem::path sco, UnsavedScores& unsaved, Host& host,
                QWidget* parent = nullptr);

    // Makes the new row when scr earns one and fills the table.
    void DispScore(int32_t& scr, int32_t& clr);
    // The row of the entry waiting for its name, 11 when there is none:
    // none before DispScore makes one, nor once OK or a close has settled it.
    int16_t EntryRank() const { return entryRank_; }

    QLineEdit* NameBox() const { return inpGamer_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* ClearButton() const { return clear_; }
    QLabel* ScoreLabel(int row) const { return strScore_[row - 1]; }
    QLabel* GamerLabel(int row) const { return strGamer_[row - 1]; }

    // The close box ends here (Esc does not: see keyPressEvent): an entry
    // still waiting for its name keeps its row unnamed, as one of the
    // unsaved entries.
    void reject() override;

protected:
    // Esc does nothing here: the window has no Cancel, and the name being
    // typed must not be lost to a key pressed by habit.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OkClicked();
    void ClearClicked();

    // Tells the player why a save failed; the game goes on.
    void TellFailure(const std::error_code& why);

    GameState& st_;
    std::filesystem::path sco_;
    UnsavedScores& unsaved_;
    Host& host_;
    int16_t entryRank_ = 11;
    // The entry and the table as the game held it before it: OK enters the
    // entry anew into the table on disk, which other games may have changed.
    int32_t entryScore_ = 0;
    int32_t entryClear_ = 0;
    std::array<int32_t, 11> heldScores_{};
    std::array<int32_t, 11> heldClears_{};
    std::array<std::string, 11> heldGamers_{};
    std::array<QLabel*, 10> strOrder_{};
    std::array<QLabel*, 10> strScore_{};
    std::array<QLabel*, 10> strClear_{};
    std::array<QLabel*, 10> strGamer_{};
    QLineEdit* inpGamer_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* clear_ = nullptr;
};

}  // namespace qarn
