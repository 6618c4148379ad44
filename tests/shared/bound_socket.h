// bound_socket.h: a socket bound to a name in a folder, as a program that
// serves others leaves one there.
#pragma once

#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qarn::test {

class BoundSocket {
public:
    explicit BoundSocket(const std::filesystem::path& name) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        const std::string text = name.string();
        bound_ = fd_ >= 0 && text.size() < sizeof at.sun_path;
        if (!bound_) return;
        text.copy(at.sun_path, text.size());
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    }
    ~BoundSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    // Whether the name is there as a socket.
    bool Bound() const { return bound_; }

private:
    int fd_;
    bool bound_ = false;
};

}  // namespace qarn::test
