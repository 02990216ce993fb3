# Developer shortcuts. The README's commands are what CI and new users run.
.PHONY: install test check format clean

install:
	R CMD INSTALL --no-test-load .

test: install
	Rscript -e 'testthat::test_local(".")'

check:
	R CMD build . && _R_CHECK_FORCE_SUGGESTS_=false R CMD check --no-manual quarn_*.tar.gz

format:
	clang-format -i src/*.cpp src/*.h

clean:
	./cleanup
	rm -rf quarn_*.tar.gz quarn.Rcheck
