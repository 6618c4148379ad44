// narrowed_process.h: a child process narrowed to what some machines allow:
// root without one of its capabilities, a file system without hard links or
// without modes.
//
// Each is for the prepare step of InChild: it narrows the calling process
// for good, so it is never called in the test's own process.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qarn::test {

// Drops capability (CAP_FOWNER, say) from this process: from its effective
// and permitted sets and its bounding set, as a container that drops it
// does. False when it cannot be dropped.
inline bool DropCapability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bit = 1u << (capability % 32);
    data[capability / 32].effective &= ~bit;
    data[capability / 32].permitted &= ~bit;
    data[capability / 32].inheritable &= ~bit;
    return ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) == 0 && ::syscall(SYS_capset, &header, data) == 0;
}

// From here on each of calls fails in this process with EPERM, as where the
// file system does not do it. False when the system cannot filter calls.
inline bool RefuseCalls(std::initializer_list<long> calls) {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    // Each call: refused when it is this one, else on to the next.
    for (const long call : calls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
}

// No hard link can be made, as on a file system that has none (a FAT disk).
inline bool RefuseHardLinks() {
#ifdef __NR_link
    return RefuseCalls({__NR_link, __NR_linkat});
#else
    return RefuseCalls({__NR_linkat});
#endif
}

// No file's mode can be changed, as on a file system that keeps none.
inline bool RefuseModeChanges() {
#ifdef __NR_chmod
    return RefuseCalls({__NR_chmod, __NR_fchmod, __NR_fchmodat});
#else
    return RefuseCalls({__NR_fchmod, __NR_fchmodat});
#endif
}

}  // namespace qarn::test
