// fuzz_profile.cpp: being written.
