# The two set-up commands are `make run` and `make test`; everything else is for developers.
JOBS    ?= $(shell nproc)
BUILD   ?= build
CMAKE    = cmake -G Ninja -Wno-dev
# make run configures the release build as a user's plain build would; make
# test and every developer build add the tests and make warnings errors.
DEV      = -DTALVENIK_TESTS=ON -DTALVENIK_WERROR=ON
# Configures the build $(1) with $(DEV) and the options $(2), unless its
# cache has the tests on already (the compiler comes from CC and CXX in $(3)).
dev_configure = grep -qx 'TALVENIK_TESTS:BOOL=ON' $(1)/CMakeCache.txt 2>/dev/null || $(3) $(CMAKE) -S . -B $(1) $(DEV) $(2)
# The release build uses g++, the sanitizer and fuzz builds clang: make test
# builds with both compilers, warnings being errors in each.
RELEASE  = $(BUILD)/release
ASAN     = $(BUILD)/asan-clang
FUZZB    = $(BUILD)/fuzz
SOAKB    = $(BUILD)/soak
FUZZ_SECONDS ?= 300
# The soak: SOAK_SEEDS shows of SOAK_FRAMES frames each, one after the other in
# each of SOAK_JOBS processes (one: 100,000 frames in one process, some minutes).
SOAK_SEEDS  ?= 50
SOAK_FRAMES ?= 2000
SOAK_JOBS   ?= 1
# make install: DESTDIR stages, PREFIX is where the program goes. The
# screen-saver settings go where the daemons read them, which the build's
# TALVENIK_SAVERDIR names (/usr/share/xscreensaver/config).
PREFIX   ?= /usr/local
INSTALL  = DESTDIR="$(DESTDIR)" PREFIX="$(PREFIX)" tools/install.sh
# The web page: em++ builds in $(WEB), the page (index.html, talvenik.js,
# talvenik.wasm) goes to $(WEB_DIR); make web-serve serves it on 127.0.0.1.
WEB      = $(BUILD)/web
WEB_DIR ?= build-web
WEB_PORT ?= 8017
# Debian's emscripten finds its JavaScript tools there when the machine's
# node is not Debian's.
EMENV    = NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))
WEB_TESTS = tests/web

.PHONY: all deps deps-run release asan program run test test-release test-asan bench soak fuzz fuzz-short gallery \
        golden clean install uninstall deb test-deb deps-deb deps-web deps-browser web web-serve test-web web-pause-list bench-web

all: release

deps:
	@tools/install-deps.sh

deps-run:
	@tools/install-deps.sh run

deps-web:
	@tools/install-deps.sh web

# The release build as make run and make install first make it: the
# program alone (a later make test adds the rest to the same build).
$(RELEASE)/build.ninja: | deps-run
	$(CMAKE) -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release

release: deps
	@$(call dev_configure,$(RELEASE),-DCMAKE_BUILD_TYPE=Release)
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps
	@$(call dev_configure,$(ASAN),-DCMAKE_BUILD_TYPE=Debug -DTALVENIK_SANITIZE=ON,CC=clang CXX=clang++)
	cmake --build $(ASAN) -j $(JOBS)

# The program and the files installed with it, nothing else.
program: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target talvenik docs icons

run: $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target talvenik
	$(RELEASE)/talvenik

# Both builds, then the whole suite in each, a short fuzz run, the web page
# in a browser, and the Debian package.
test: deps
	$(MAKE) --no-print-directory -j2 release asan
	$(MAKE) --no-print-directory test-release test-asan
	$(MAKE) --no-print-directory fuzz-short
	$(MAKE) --no-print-directory test-web
	$(MAKE) --no-print-directory test-deb

test-release: release
	cd $(RELEASE) && ctest --output-on-failure -j $(JOBS)

test-asan: asan
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) -LE no-asan

bench: release
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	tools/run-benchmarks.sh $(RELEASE)
	bench/terminal_vs_cmatrix.sh $(RELEASE)/talvenik

# The show in a 200x60 tmux pane against cmatrix beside it (also part of bench).
.PHONY: bench-terminal
bench-terminal: release
	bench/terminal_vs_cmatrix.sh $(RELEASE)/talvenik

$(WEB)/build.ninja: | deps-web
	$(EMENV) emcmake $(CMAKE) -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DTALVENIK_WEB_DIR=$(abspath $(WEB_DIR))

web: $(WEB)/build.ninja
	$(EMENV) cmake --build $(WEB) -j $(JOBS)

web-serve: web
	node $(WEB_TESTS)/serve.mjs $(WEB_DIR) $(WEB_PORT)

deps-browser:
	@tools/install-deps.sh browser

# puppeteer-core, at the version package-lock.json pins.
$(WEB_TESTS)/node_modules/.package-lock.json: $(WEB_TESTS)/package-lock.json | deps-browser
	cd $(WEB_TESTS) && npm ci --no-audit --no-fund --loglevel=error

# The page against the native headless build, in Debian's chromium; the
# checked page through every pause of the show.
test-web: web release deps-browser $(WEB_TESTS)/node_modules/.package-lock.json
	cd $(WEB_TESTS) && TALVENIK_WEB=$(abspath $(WEB_DIR)) TALVENIK_NATIVE=$(abspath $(RELEASE))/talvenik \
	  TALVENIK_WEB_ARTIFACTS=$(abspath $(BUILD))/web-test TALVENIK_WEB_CHECKED=$(abspath $(WEB))/checked \
	  node --test page_test.mjs pause_test.mjs

# web/pause_stack.txt anew, from the recording page's pauses (after a change
# that adds a pause or a function on the way to one: pause_test.mjs names it).
web-pause-list: web release deps-browser $(WEB_TESTS)/node_modules/.package-lock.json
	$(EMENV) cmake --build $(WEB) -j $(JOBS) --target talvenik_recording
	cd $(WEB_TESTS) && TALVENIK_NATIVE=$(abspath $(RELEASE))/talvenik node pause_list.mjs $(abspath $(WEB))/recording

bench-web: web release deps-browser $(WEB_TESTS)/node_modules/.package-lock.json
	cd $(WEB_TESTS) && TALVENIK_WEB=$(abspath $(WEB_DIR)) TALVENIK_NATIVE=$(abspath $(RELEASE))/talvenik node bench_fps.mjs

# Long headless shows in the sanitizer build: no finding, no hang, resident
# memory flat. Not part of `make test` (it runs for many minutes).
# The soak's sanitizer build is optimised: unoptimised, a frame takes too long.
soak: deps
	@$(call dev_configure,$(SOAKB),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENIK_SANITIZE=ON,CC=clang CXX=clang++)
	cmake --build $(SOAKB) -j $(JOBS) --target talvenik_soak
	tools/run-soak.sh $(SOAKB) $(SOAK_SEEDS) $(SOAK_FRAMES) $(SOAK_JOBS)

# Each target for FUZZ_SECONDS: the surface's calls, then whole show frames
# (from a seed and pins, which fit in a few bytes: their inputs have their
# full length from the start).
fuzz: deps
	@$(call dev_configure,$(FUZZB),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENIK_FUZZ=ON,CC=clang CXX=clang++)
	cmake --build $(FUZZB) -j $(JOBS) --target fuzz_surface fuzz_show
	tools/run-fuzz.sh $(FUZZB) $(FUZZ_SECONDS) fuzz_surface
	tools/run-fuzz.sh $(FUZZB) $(FUZZ_SECONDS) fuzz_show 32 -len_control=0

fuzz-short: deps
	@$(call dev_configure,$(FUZZB),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVENIK_FUZZ=ON,CC=clang CXX=clang++)
	cmake --build $(FUZZB) -j $(JOBS) --target fuzz_surface fuzz_show
	tools/run-fuzz.sh $(FUZZB) 20 fuzz_surface
	tools/run-fuzz.sh $(FUZZB) 20 fuzz_show 32 -len_control=0

# Rewrites the golden traces and pictures from the current code (after a
# deliberate change; read the new ones against the steps before committing).
golden: release
	cd $(RELEASE) && TALVENIK_UPDATE_GOLDEN=1 ./tests/catalogues/test_catalogues --gtest_filter='*MatchesItsGolden*' >/dev/null
	cd $(RELEASE) && TALVENIK_UPDATE_GOLDEN=1 ./tests/pictures/test_pictures >/dev/null
	git status --short tests/catalogues/golden tests/pictures/golden

# The program, its manual page (section 6), its desktop entry, its icon and
# its screen-saver settings, by the build's install rules (cmake --install);
# uninstall removes exactly what install put there.
install: program
	@$(INSTALL) install $(RELEASE)

uninstall:
	@$(INSTALL) uninstall $(RELEASE)

# A Debian package of the program, built by debhelper from a copy of the
# sources in build/deb/, where the .deb is left.
deb:
	@tools/make-deb.sh $(BUILD)/deb $(JOBS)

# make deb in a scratch directory, and the package it makes checked (with
# DEB_TEST_INSTALL=1, as root: also installed, run and removed).
test-deb: deps-deb
	tests/package/deb_test.sh $(CURDIR) $(JOBS)

deps-deb:
	@tools/install-deps.sh deb

gallery: release
	tools/make-gallery.sh $(RELEASE)/talvenik gallery

clean:
	rm -rf $(BUILD) gallery $(WEB_DIR)
