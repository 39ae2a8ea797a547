/*
 * Exchanges two cards or two ints through a temporary copy.
 */
#include "model/card.h"

void swap_card(Card& a, Card& b) {
    const Card t = a;
    a = b;
    b = t;
}

void swap(int& a, int& b) {
    const int t = a;
    a = b;
    b = t;
}
