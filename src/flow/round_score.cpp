#include "flow/round_score.h"

const char* RoundScore::getTypeName() const {
    switch (bidType) {
        case 1:
            return "K";
        case 2:
            return "Q";
        case 4:
            return "D";
        case 8:
            return "L";
        case 16:
            return "T";
        case 32:
            return "C";
        default:
            return "";
    }
}
