#pragma once
// The base of the trick contracts' strategies (King, Queens, Diamonds, Lotosh, Complex): it keeps the
// contract's trick table, refusing a table of another kind, and opens the scoring of every trick with
// the same checks.

#include <optional>

#include "ai/level.h"
#include "ai/trick_cards.h"

class MainTable;

class TrickLevel : public Level {
  public:
    ~TrickLevel() override;

    // Keeps t when it is a trick table (or null); otherwise logs "<name>::setTable: not a trick table"
    // and keeps the old one.
    void setTable(Table* t) override;
    Table* getTable() override;

  protected:
    // name is the strategy's class name, for log lines.
    explicit TrickLevel(const char* name) : name_(name) {}

    // The trick to score once its fourth card is down: nothing when there is no table or the seats are
    // not set, and nothing with a log line when leader is not a seat or the trick is not complete.
    [[nodiscard]] std::optional<TrickCards> completeTrick(int leader) const;

    MainTable* table = nullptr;

  private:
    const char* name_;
};
