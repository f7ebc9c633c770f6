# The two commands: `make run` (install what is missing, build, run the
# stand-in host) and `make test` (install, build, run every test).
#   make run [YEAR=2000 MONTH=1]   make test   make dist   make bench
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILDS := native sanitize windows
WINE := cmake/wine-run.sh

.PHONY: all deps build dist run test bench wineprefix clean $(addprefix build-,$(BUILDS))

all: build

deps:
	@scripts/install-deps.sh

$(addprefix build-,$(BUILDS)): build-%: deps
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)

build: $(addprefix build-,$(BUILDS))

# The DLLs (and the stand-in host) into dist/.
dist: build-windows
	@mkdir -p dist
	cp build/windows/bin/Kelmora.dll build/windows/bin/Plosvik.dll build/windows/bin/standin-host.exe dist/

wineprefix: deps
	@test -d build/wineprefix || $(WINE) wineboot --init >/dev/null 2>&1

run: build dist wineprefix
	$(WINE) dist/standin-host.exe $(YEAR) $(MONTH)

# One CTest run over the three builds, ending with its summary.
test: build wineprefix
	@printf 'subdirs("native")\nsubdirs("sanitize")\nsubdirs("windows")\n' > build/CTestTestfile.cmake
	cd build && ctest --output-on-failure -j $(JOBS)

bench: build-native dist wineprefix
	build/native/rokuyo/bench/getroku_benchmark
	$(WINE) build/windows/bin/plosvik-benchmark.exe
	@stat -c '%n: %s bytes' dist/*.dll

clean:
	rm -rf build dist
