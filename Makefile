# make run   : installs missing system packages (as root), builds, starts the program
# make test  : the same set-up, then every test through ctest, headless
# make bench : the speed benchmarks
# make monkey SEED=n EVENTS=n : a long random-input run of the real program
#                 under Xvfb (log in ./build/monkey-<seed>.log)
# make sanitize : a Debug build with Clang, AddressSanitizer and UBSan in
#                 ./build-sanitize, then the unit tests and the random run
#                 through it
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS  ?= $(shell nproc)
# WERROR=ON fails the build on any compiler warning (CI sets it; a user's
# compiler may warn where ours does not).
WERROR ?= OFF

# Any sanitizer report fails the test that ran into it. Leaks that only system
# libraries make are listed in the suppressions file.
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
               UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
               LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test bench monkey sanitize clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINDLEWICK_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests are built by `make test`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target brindlewick
	./$(BUILD)/brindlewick

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

SEED ?= 1
EVENTS ?= 5000
monkey: build
	SEED=$(SEED) EVENTS=$(EVENTS) MONKEY_LOG=$(CURDIR)/$(BUILD)/monkey-$(SEED).log \
	    tests/smoke/monkey.sh $(BUILD)/brindlewick $(BUILD)/tests/wm_probe

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benches
	@for b in $(BUILD)/bench/bench_*; do [ -f $$b ] && [ -x $$b ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	       -DBRINDLEWICK_SANITIZE=ON -DBRINDLEWICK_WERROR=$(WERROR) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE smoke

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
