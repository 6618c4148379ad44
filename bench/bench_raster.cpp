// bench_raster.cpp: being written.
