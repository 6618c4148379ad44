// fuzz_config.cpp: being written.
