// write_key_main.cpp: qarn_write_key FILE SECTION KEY VALUE writes one key
// of a profile file as the programs do, so tests can have another program
// write beside them; exits with 0 when written, 1 when not, 2 when misused.
#include <cstdio>

#include "platform/profile.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: qarn_write_key FILE SECTION KEY VALUE\n", stderr);
        return 2;
    }
    return qarn::WritePrivateProfileString(argv[2], argv[3], argv[4], argv[1]) ? 0 : 1;
}
