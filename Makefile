# Thin wrapper: `make run` starts Palvik on a demo register, `make test` runs every test,
# `make deb` builds the Debian package $(BUILD)/palvik_<version>_<arch>.deb.
BUILD ?= build
DEMO  ?= demo.kvx
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test deb clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

$(DEMO): | build
	$(BUILD)/bin/palvik-demo $(DEMO)

run: build
	@if [ ! -f $(DEMO) ]; then $(BUILD)/bin/palvik-demo $(DEMO); fi
	$(BUILD)/bin/Palvik $(abspath $(DEMO))

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ctest --output-on-failure -j $(JOBS)

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
