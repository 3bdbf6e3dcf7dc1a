# make run [GAME=5x36]   build and start one game's program on its sample draws
# make test              build and run every test
# make bench / make fuzz / make golden (rewrite the golden outputs after a deliberate change)
GAME ?= 7x45
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz golden clean

deps:
	@./builds/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quorvel_$(GAME) samples/$(GAME).txt

test: build
	cd $(BUILD) && QTEST_DISABLE_STACK_DUMP=1 ctest --output-on-failure --timeout 600 -j $(JOBS)

bench: build
	./$(BUILD)/bench/quorvel_bench

fuzz:
	QUORVEL_WITH_FUZZ=1 ./builds/install-deps.sh
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON -DQUORVEL_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)
	./fuzz/run-all.sh build-fuzz $${FUZZ_SECONDS:-60}

golden: build
	cd $(BUILD) && for t in $$(ctest -N | sed -n 's/.*Test *#[0-9]*: \(golden_.*\)/\1/p'); do \
	  ctest -R "^$$t$$" -N -V | sed -n 's/.*Test command: //p' | sed 's/"-P"/-DUPDATE=ON -P/' | sh; done

clean:
	rm -rf $(BUILD)
