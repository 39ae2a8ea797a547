#pragma once
// How hard the strong player thinks. Every figure counts work, never time, so that a decision is the
// same on a fast and a slow machine and a seeded game replays card for card.

struct StrongSettings {
    // Cards played in all the playouts of one decision, at most: the samples are this divided by the
    // choices and the cards left in the deal, within the bounds below.
    long cardBudget = 40000;
    int minSamples = 12;
    int maxSamples = 160;
    // A choice replaces the standard one only when its mean result is better by more than this many
    // points, so that noise between near-equal choices leaves the standard play in place.
    double margin = 0.0;
};
