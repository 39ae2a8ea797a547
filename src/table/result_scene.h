#pragma once
// The score sheet shown after every deal: the points of every deal so far, grouped by kingdom, in a
// scrolling area, and each column's total below it. Four columns solo (the user and the three
// computer players), two with partners (us, them). Its close button starts the next deal. Every
// number stands right-aligned under its column's header; in Arabic the table is mirrored, the
// contracts' column on the right. The title says "Score sheet" while the game goes on and "Final
// result" once its last kingdom is over.
//
//   auto* sheet = ResultScene::create();
//   sheet->setScreen(screen);
//   screen->addChild(sheet, 2000, 21);
//   sheet->viewResult(1);

#include <vector>

#include "table/table_dialog.h"

class RoundScore;

namespace engine {
class ScrollView;
}

class ResultScene : public TableDialog {
  public:
    static ResultScene* create();

    bool init() override;

    // Fills the sheet from the game's score sheet; mode 1 makes the close button start the next deal.
    void viewResult(int mode);
    // One line of the sheet at height y of the row area; nothing without a row area.
    void addScoreField(float y, RoundScore* score);
    // Scrolls the rows so the one centred at this height of the content is in sight.
    void showRow(float rowCentreY);
    // The totals of the four seats; with partners each number is a team's sum.
    void setTotalField(int t0, int t1, int t2, int t3);

    void menuBackCallback(engine::Ref* sender);

    [[nodiscard]] int getCloseMode() const { return closeMode; }
    [[nodiscard]] engine::ScrollView* getRowArea() const;

    // A column of the table on the screen: its edges, and where its numbers end on the right.
    struct Column {
        float left = 0;
        float right = 0;
        [[nodiscard]] float numberRight() const { return right - kCellPadding; }
        [[nodiscard]] float centre() const { return (left + right) / 2; }
    };
    // The contracts' column first, then one for each seat or team, in the table's picture as it is
    // drawn (mirrored in Arabic).
    [[nodiscard]] const std::vector<Column>& getColumns() const { return columns; }

    // The scrollable height for the given deals (R) and kingdoms (K) so far.
    [[nodiscard]] static float innerHeight(int roundCount, int kingdomCount, bool complex);

    static constexpr int kRowAreaTag = 10;
    static constexpr int kFirstTotalTag = 31;  // 31..34
    static constexpr float kRowSpacing = 40;
    static constexpr float kKingdomSpacing = 300;
    // A row's content lies this far above the row's height, and reaches this far above and below it.
    static constexpr float kRowLift = 30;
    static constexpr float kRowHalfHeight = 20;
    static constexpr float kCellPadding = 22;

  protected:
    ~ResultScene() override = default;

  private:
    void initPartner();
    void initSingle();
    void addTableAndTotals(const char* tablePicture, const std::vector<float>& edges);
    void addHeader(const char* key, const Column& column, float y, int tag);
    void addTotalNumber(const Column& column, int tag);

    int closeMode = 0;
    bool partner = false;
    std::vector<Column> columns;
    float rowAreaLeft = 0;
};
