/*
 * Replaces the global operator new and delete with malloc and free, counting each request on the
 * thread that makes it, even one that then fails.
 */
#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

long allocationCount() { return allocations; }

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
