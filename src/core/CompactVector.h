// A vector that costs its owner one pointer: size and capacity live in the heap block beside the elements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

// The plain C++ allocator, for CompactVector's Blocks parameter (which the save tree sets to its pool).
struct HeapBlocks {
  static void* allocate(size_t bytes) { return ::operator new(bytes); }
  static void release(void* block, size_t) { ::operator delete(block); }
};

// The save tree holds one of these per node for its named children and one for its list; most nodes
// have neither, so an empty vector is a null pointer and nothing else. Elements sit side by side as in a
// std::vector (iterators are plain pointers, good until the next insert or erase), and clear() gives the
// block back. Sizes are 32-bit.
template <typename T, typename Blocks = HeapBlocks>
class CompactVector {
public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;
  using size_type = size_t;

  CompactVector() = default;
  ~CompactVector() { release(); }
  CompactVector(CompactVector&& other) noexcept : head(std::exchange(other.head, nullptr)) {}
  CompactVector& operator=(CompactVector&& other) noexcept {
    if (this != &other) {
      release();
      head = std::exchange(other.head, nullptr);
    }
    return *this;
  }
  CompactVector(const CompactVector& other) {
    reserve(other.size());
    for (const T& element : other) emplace_back(element);
  }
  CompactVector& operator=(const CompactVector& other) {
    if (this != &other) {
      CompactVector copy(other);
      *this = std::move(copy);
    }
    return *this;
  }

  iterator begin() { return data(); }
  iterator end() { return data() + size(); }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size(); }
  size_t size() const { return head ? head->size : 0; }
  size_t capacity() const { return head ? head->capacity : 0; }
  bool empty() const { return size() == 0; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size() - 1]; }
  const T& back() const { return data()[size() - 1]; }

  // Destroys the elements and gives the block back.
  void clear() { release(); }

  void reserve(size_t n) {
    if (n > capacity()) regrow(n, size(), nullptr);
  }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    size_t count = size();
    if (count == capacity()) {
      // The new element is made before the old ones move: the arguments may refer to one of them.
      regrow(grownCapacity(count + 1), count, [&](T* at) { new (at) T(std::forward<Args>(args)...); });
    } else {
      new (data() + count) T(std::forward<Args>(args)...);
    }
    head->size = static_cast<uint32_t>(count + 1);
    return back();
  }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  void push_back(const T& value) { emplace_back(value); }

  // Inserts before position and returns the new element's position.
  template <typename... Args>
  iterator emplace(const_iterator position, Args&&... args) {
    size_t index = static_cast<size_t>(position - begin());
    size_t count = size();
    if (index == count) {
      emplace_back(std::forward<Args>(args)...);
      return begin() + index;
    }
    T value(std::forward<Args>(args)...);
    if (count == capacity()) regrow(grownCapacity(count + 1), count, nullptr);
    T* items = data();
    new (items + count) T(std::move(items[count - 1]));
    std::move_backward(items + index, items + count - 1, items + count);
    items[index] = std::move(value);
    head->size = static_cast<uint32_t>(count + 1);
    return items + index;
  }

  iterator erase(const_iterator position) {
    size_t index = static_cast<size_t>(position - begin());
    T* items = data();
    size_t count = size();
    std::move(items + index + 1, items + count, items + index);
    items[count - 1].~T();
    head->size = static_cast<uint32_t>(count - 1);
    return items + index;
  }

  friend bool operator==(const CompactVector& a, const CompactVector& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  }

private:
  struct Head {
    uint32_t size;
    uint32_t capacity;
  };
  static constexpr size_t kDataOffset = (sizeof(Head) + alignof(T) - 1) / alignof(T) * alignof(T);
  static constexpr size_t kAlign = alignof(T) > alignof(Head) ? alignof(T) : alignof(Head);
  static_assert(kAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned elements are not supported");

  static size_t blockBytes(size_t capacity) { return kDataOffset + capacity * sizeof(T); }

  T* data() const { return head ? reinterpret_cast<T*>(reinterpret_cast<char*>(head) + kDataOffset) : nullptr; }

  // Small lists (most nodes have one to three children) grow one at a time, longer ones by half.
  static size_t grownCapacity(size_t needed) { return needed <= 4 ? needed : needed + needed / 2; }

  // Moves the first count elements into a new block of the capacity; `make` (when given) builds the
  // element at position count in the new block first.
  template <typename Make = std::nullptr_t>
  void regrow(size_t newCapacity, size_t count, Make make) {
    if (newCapacity > UINT32_MAX) throw std::length_error("compact vector too large");
    Head* grown = static_cast<Head*>(Blocks::allocate(blockBytes(newCapacity)));
    grown->size = static_cast<uint32_t>(count);
    grown->capacity = static_cast<uint32_t>(newCapacity);
    T* to = reinterpret_cast<T*>(reinterpret_cast<char*>(grown) + kDataOffset);
    if constexpr (!std::is_same_v<Make, std::nullptr_t>) {
      try {
        make(to + count);
      } catch (...) {
        Blocks::release(grown, blockBytes(newCapacity));
        throw;
      }
    }
    T* from = data();
    for (size_t i = 0; i < count; ++i) {
      new (to + i) T(std::move(from[i]));
      from[i].~T();
    }
    if (head) Blocks::release(head, blockBytes(head->capacity));
    head = grown;
  }

  void release() {
    if (!head) return;
    T* items = data();
    for (size_t i = 0, n = head->size; i < n; ++i) items[i].~T();
    Blocks::release(head, blockBytes(head->capacity));
    head = nullptr;
  }

  Head* head = nullptr;
};
