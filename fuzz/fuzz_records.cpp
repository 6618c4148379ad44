// fuzz_records.cpp: being written.
