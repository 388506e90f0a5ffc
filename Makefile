# The two set-up commands are `make run` and `make test`; everything else is for developers.
JOBS    ?= $(shell nproc)
BUILD   ?= build
CMAKE    = cmake -G Ninja -Wno-dev
# The release build uses g++, the sanitizer and fuzz builds clang: make test
# builds with both compilers, warnings being errors in each.
RELEASE  = $(BUILD)/release
ASAN     = $(BUILD)/asan-clang
FUZZB    = $(BUILD)/fuzz
FUZZ_SECONDS ?= 300
# make install: DESTDIR stages, PREFIX is where the program goes, SAVERDIR
# where screen-saver daemons read the settings of their programs.
PREFIX   ?= /usr/local
SAVERDIR ?= /usr/share/xscreensaver/config
INSTALL  = DESTDIR="$(DESTDIR)" PREFIX="$(PREFIX)" SAVERDIR="$(SAVERDIR)" tools/install.sh

.PHONY: all deps release asan run test test-release test-asan bench fuzz fuzz-short gallery golden clean \
        install uninstall

all: release

deps:
	@tools/install-deps.sh

$(RELEASE)/build.ninja: | deps
	$(CMAKE) -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release

$(ASAN)/build.ninja: | deps
	CC=clang CXX=clang++ $(CMAKE) -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DTALVENIK_SANITIZE=ON

$(FUZZB)/build.ninja: | deps
	CC=clang CXX=clang++ $(CMAKE) -S . -B $(FUZZB) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENIK_FUZZ=ON

release: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

run: release
	$(RELEASE)/talvenik

# Both builds, then the whole suite in each, then a short fuzz run.
test: deps
	$(MAKE) --no-print-directory -j2 release asan
	$(MAKE) --no-print-directory test-release test-asan
	$(MAKE) --no-print-directory fuzz-short

test-release: release
	cd $(RELEASE) && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -LE no-asan

bench: release
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	tools/run-benchmarks.sh $(RELEASE)

fuzz: $(FUZZB)/build.ninja
	cmake --build $(FUZZB) -j $(JOBS) --target fuzz_surface
	tools/run-fuzz.sh $(FUZZB) $(FUZZ_SECONDS)

fuzz-short: $(FUZZB)/build.ninja
	cmake --build $(FUZZB) -j $(JOBS) --target fuzz_surface
	tools/run-fuzz.sh $(FUZZB) 20

# Rewrites the golden traces and pictures from the current code (after a
# deliberate change; read the new ones against the steps before committing).
golden: release
	cd $(RELEASE) && TALVENIK_UPDATE_GOLDEN=1 ./tests/catalogues/test_catalogues --gtest_filter='*MatchesItsGolden*' >/dev/null
	cd $(RELEASE) && TALVENIK_UPDATE_GOLDEN=1 ./tests/pictures/test_pictures >/dev/null
	git status --short tests/catalogues/golden tests/pictures/golden

# The program, its manual page (section 6), its desktop entry and its
# screen-saver settings; uninstall removes exactly what install put there.
install: release
	@$(INSTALL) install $(RELEASE)

uninstall:
	@$(INSTALL) uninstall $(RELEASE)

gallery: release
	tools/make-gallery.sh $(RELEASE)/talvenik gallery

clean:
	rm -rf $(BUILD) gallery
