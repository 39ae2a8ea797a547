#pragma once
// The signed-in user's identity and record, and the kind of game being played.
// A class of static members that lives for the process; nothing creates an instance.
//
// The record itself lives with the app's Java side: it arrives through the data callback after
// sign-in, and every finished ranked game sends the new record back (OnlineAccount::saveRecord).
// Only the user id and the path of the downloaded picture are kept in the key-value store.
//
// A ranked game takes its stake from the stored points and its result replaces the stored record,
// so it starts only once the record has arrived: recordState follows it from the launch or the
// sign-in (Awaited) to the data callback (Arrived), or to the Java side's word that it cannot come
// (Missing).

#include <string>
#include <string_view>

class Game {
  public:
    Game() = delete;

    static std::string userId;
    static std::string userName;
    static std::string photoUrl;   // the picture's address from sign-in
    static std::string userPhoto;  // the local path of the downloaded picture
    static std::string lastSeen;
    static int win;
    static int lose;
    static int streak;
    static int points;  // never driven below 0 by the game

    // 0 training (unranked), 10 public, 20 expert; also the stake in points.
    static int gameMode;
    // 0 for a whole kingdom, otherwise the BidType of the one contract chosen for training.
    static int trainingMode;
    // The points the last takeStake() took, until the game claims them (claimStake).
    static int stakeTaken;

    enum class RecordState {
        Missing,  // nobody signed in, or the Java side said the record cannot be sent
        Awaited,  // signed in; the record is on its way
        Arrived,  // the record of the signed-in user is in the counters
    };
    static RecordState recordState;

    // At launch: restores the id and picture path of a user who is still signed in (a stored id
    // that isStorableUserId refuses is logged and not taken).
    static void initGame();
    // Forgets the user: empty strings, every counter and both modes 0, no record.
    static void init();
    // Stores the id under "userid". The texts are taken whole, with their length.
    static void setUser(std::string_view id, std::string_view name, std::string_view url);
    // The same for texts without NUL; null texts are taken as empty.
    static void setUser(const char* id, const char* name, const char* url);
    static void setScore(int newWin, int newLose, int newStreak, int newPoints);
    static void setLastSeen(const char* text);

    // Takes the stake of the current gameMode from the points as a game starts (never below 0).
    static void takeStake();
    // The points the last takeStake() took, given once: to the game it was taken for.
    static int claimStake();
    // Record a finished ranked game, then send the record to the Java side.
    static void winGame();
    static void loseGame();

    static int getWin() { return win; }
    static int getLose() { return lose; }
    static int getStreak() { return streak; }
    static int getPoints() { return points; }
    static std::string getUserId() { return userId; }
    static std::string getUserName() { return userName; }
    static std::string getLastSeen() { return lastSeen; }
    // The stored picture path ("userphoto"), read from the store every time.
    static std::string getUserImg();

    static void setTrainingMode(int mode) { trainingMode = mode; }
    static int getTrainingMode() { return trainingMode; }
};

// True during a training game restricted to one contract.
bool isNormalMode();
// The training contract (Game::getTrainingMode()).
int getTrainingMode();
