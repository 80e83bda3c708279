// A list that owns its elements (one std::unique_ptr each) and hands them out as plain, non-owning pointers.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class OwnedList {
public:
  using Owned = std::vector<std::unique_ptr<T>>;

  // Walks the elements as T*; the list keeps owning them.
  class iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;

    iterator() = default;
    explicit iterator(typename Owned::const_iterator at) : at(at) {}
    T* operator*() const { return at->get(); }
    iterator& operator++() {
      ++at;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++at;
      return before;
    }
    bool operator==(const iterator& other) const { return at == other.at; }
    bool operator!=(const iterator& other) const { return at != other.at; }

  private:
    typename Owned::const_iterator at;
  };

  iterator begin() const { return iterator(list.begin()); }
  iterator end() const { return iterator(list.end()); }
  size_t size() const { return list.size(); }
  bool empty() const { return list.empty(); }
  T* operator[](size_t index) const { return list[index].get(); }
  T* front() const { return list.front().get(); }
  T* back() const { return list.back().get(); }

  // Appends the element, which the list owns from now on; gives it back as a plain pointer.
  T* push_back(std::unique_ptr<T> element) {
    list.push_back(std::move(element));
    return list.back().get();
  }
  // Removes the element and hands its ownership to the caller; null when it is not in the list.
  std::unique_ptr<T> take(const T* element) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == element) {
        std::unique_ptr<T> taken = std::move(*it);
        list.erase(it);
        return taken;
      }
    return nullptr;
  }
  // The same, searching from the end (an element near the end is found and erased at once).
  std::unique_ptr<T> takeFromBack(const T* element) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (it->get() == element) {
        std::unique_ptr<T> taken = std::move(*it);
        list.erase(std::next(it).base());
        return taken;
      }
    return nullptr;
  }
  // Deletes every element.
  void clear() { list.clear(); }
  // The elements as plain pointers, in order (a snapshot).
  std::vector<T*> pointers() const {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& element : list) out.push_back(element.get());
    return out;
  }
  // The owning vector itself, for reordering in place.
  Owned& owned() { return list; }

private:
  Owned list;
};
