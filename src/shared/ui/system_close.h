// system_close.h: the system's requests to end a program (SIGTERM, SIGHUP,
// the session manager's shutdown) turned into the program's own close
// request, which then runs its normal exit with its questions.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace qarn {

// Only one may live at a time: it owns the process's handlers of SIGTERM
// and SIGHUP, and gives the previous ones back when it goes.
class SystemCloseRequests : public QObject {
public:
    // close: the program's close request, as its window's close box makes
    // it. It runs from the event loop, never inside a signal handler, and
    // waits while a modal box or dialog is open, so a question being asked
    // is answered first.
    explicit SystemCloseRequests(std::function<void()> close);
    ~SystemCloseRequests() override;

private:
    void Deliver();
    void ReadSignals();
    void CommitData(QSessionManager& manager);

    std::function<void()> close_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer retry_;  // a request waiting for the modal box to close
    int pipe_[2] = {-1, -1};
};

}  // namespace qarn
