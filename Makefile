# Developer shortcuts. The README's commands are what CI and new users run.
.PHONY: install test check format generate clean

install:
	R CMD INSTALL --no-test-load .

test: install
	Rscript -e 'testthat::test_local(".")'

check:
	tools/check-package

format:
	clang-format -i src/*.cpp src/*.h

# src/cpp11.cpp, R/cpp11.R and R/element-types.R, from the C++ sources.
generate:
	Rscript tools/generate.R

clean:
	./cleanup
	rm -rf quarn_*.tar.gz quarn.Rcheck
