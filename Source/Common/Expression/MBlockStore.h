#pragma once

// MBlockStore: freed heap blocks of one size kept for the next ones the same
// thread asks for. Simplifying makes and drops many expression nodes and
// short variable lists in quick turns; taking a kept block spares the heap's
// bookkeeping for each of them. Each thread keeps at most kKept blocks of a
// size. The store is plain data, so it stays readable while the thread's
// objects are destroyed: its keeper, made with the first block kept, gives the
// blocks back to the heap when the thread ends, and blocks freed after that go
// straight to the heap. Builds that check the heap keep no blocks, so that
// every use of a freed block is still caught there.
//
// MBlockAllocator is the allocator of containers whose arrays are mostly one
// or two elements long (the factors of a variable list): those come from the
// stores, longer ones from the heap.

#include <cstddef>
#include <new>

template <std::size_t Bytes> class MBlockStore
{
public:
    static void* take()
    {
        Store& store = t_store;
        if (store.count > 0)
            return store.blocks[--store.count];
        return ::operator new(Bytes);
    }

    static void give(void* block) noexcept
    {
        Store& store = t_store;
        if (kKeepBlocks && !store.closed && store.count < kKept) {
            if (!store.keeperMade) {
                thread_local Keeper keeper;
                (void)keeper;
                store.keeperMade = true;
            }
            store.blocks[store.count++] = block;
            return;
        }
        ::operator delete(block);
    }

private:
    static constexpr int kKept = 256;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kKeepBlocks = false;
#else
    static constexpr bool kKeepBlocks = true;
#endif

    struct Store
    {
        void* blocks[kKept];
        int count;
        bool keeperMade;
        bool closed;
    };

    struct Keeper
    {
        ~Keeper()
        {
            Store& store = t_store;
            while (store.count > 0)
                ::operator delete(store.blocks[--store.count]);
            store.closed = true;
        }
    };

    static inline thread_local Store t_store{};
};

template <class T> class MBlockAllocator
{
public:
    using value_type = T;

    MBlockAllocator() noexcept = default;
    template <class U> MBlockAllocator(const MBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n == 1)
            return static_cast<T*>(MBlockStore<sizeof(T)>::take());
        if (n == 2)
            return static_cast<T*>(MBlockStore<2 * sizeof(T)>::take());
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1)
            MBlockStore<sizeof(T)>::give(p);
        else if (n == 2)
            MBlockStore<2 * sizeof(T)>::give(p);
        else
            ::operator delete(p);
    }

    template <class U> bool operator==(const MBlockAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const MBlockAllocator<U>&) const noexcept { return false; }
};
