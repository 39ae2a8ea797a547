#pragma once
// The score sheet shown after every deal: the points of every deal so far, grouped by kingdom, in a
// scrolling area, and each column's total below it. Four columns solo (the user and the three
// computer players), two with partners (us, them). Its close button starts the next deal.
//
//   auto* sheet = ResultScene::create();
//   sheet->setScreen(screen);
//   screen->addChild(sheet, 2000, 21);
//   sheet->viewResult(1);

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

    // The scrollable height for the given deals (R) and kingdoms (K) so far.
    [[nodiscard]] static float innerHeight(int roundCount, int kingdomCount, bool complex);

    static constexpr int kRowAreaTag = 10;
    static constexpr int kFirstTotalTag = 31;  // 31..34
    static constexpr float kRowX0 = 22;
    static constexpr float kRowSpacing = 40;
    static constexpr float kKingdomSpacing = 300;
    // A row's content lies this far above the row's height, and reaches this far above and below it.
    static constexpr float kRowLift = 30;
    static constexpr float kRowHalfHeight = 20;

  protected:
    ~ResultScene() override = default;

  private:
    void initPartner();
    void initSingle();
    void addTableAndTotals(const char* tablePicture);
    void addHeader(const char* key, float x, float y, int tag);
    void addTotalNumber(float x, int tag);

    int closeMode = 0;
    bool partner = false;
};
