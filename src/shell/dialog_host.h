#pragma once
// What a dialog asks of the screen under it when it closes: to take touches and keys again. The
// screen pauses itself (setEnabled(false)) as it opens the dialog; the dialog keeps a borrowed
// pointer to it, so the dialog never depends on the screen's own header.

class DialogHost {
  public:
    virtual ~DialogHost() = default;

    virtual void setEnabled(bool on) = 0;
};
