package velmora;

/** One leaderboard row as the app's Java side hands it to the native library. */
public final class Game {
    public String userName;
    public int win;
    public int lose;
    public int points;
    public int streak;

    public Game(String userName, int win, int lose, int points, int streak) {
        this.userName = userName;
        this.win = win;
        this.lose = lose;
        this.points = points;
        this.streak = streak;
    }
}
