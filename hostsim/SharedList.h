#pragma once
// A list that reads and changes like std::vector, whose copies share the elements they have in common: what the undo
// journal keeps of a member's machinings. A member that many connections machine carries a long list, and every
// change of the member takes an image of it before the change; copied element by element, each change would cost
// as much as the list is long.
//
// A copy shares the storage and sees the first `size()` elements of it, which no one changes while they are
// shared. Appending to a list that reaches the end of its storage adds in place (the other lists do not see past
// their own size); every other change first makes the elements the list's own (a copy when they are shared).
// Each element has a block of its own, so appending never moves the elements a shared list reads; iterators are
// positions.
//
// version() names what the list holds: every change (any access that may change an element included) gives the list
// a number never given before, and a copy takes the number of what it copies. Something worked out from the list
// and kept with the number it was worked out at is still right while the number is the same, and the list is
// settled(): an element handed out for writing (operator[], front, back, begin, end, what emplace_back and insert
// return) may still be written after the number was read, so until the next change that hands out nothing (push_back,
// pop_back, erase_if, clear, edit) the list vouches for nothing. edit() changes an element and settles the list at once. A
// reference handed out is good until the next change of the list or a copy of it.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <initializer_list>
#include <vector>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace hostsim {

template <class T>
class SharedList {
  using Store = std::vector<std::unique_ptr<T>>;

  template <bool Const>
  class Iter {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const T*, T*>;
    using reference = std::conditional_t<Const, const T&, T&>;

    Iter() = default;
    Iter(std::conditional_t<Const, const Store*, Store*> s, std::size_t i) : s_(s), i_(i) {}
    operator Iter<true>() const { return Iter<true>(s_, i_); }

    reference operator*() const { return *(*s_)[i_]; }
    pointer operator->() const { return (*s_)[i_].get(); }
    reference operator[](difference_type n) const { return *(*s_)[i_ + n]; }
    Iter& operator++() { ++i_; return *this; }
    Iter operator++(int) { Iter r = *this; ++i_; return r; }
    Iter& operator--() { --i_; return *this; }
    Iter operator--(int) { Iter r = *this; --i_; return r; }
    Iter& operator+=(difference_type n) { i_ += n; return *this; }
    Iter& operator-=(difference_type n) { i_ -= n; return *this; }
    friend Iter operator+(Iter a, difference_type n) { return a += n; }
    friend Iter operator+(difference_type n, Iter a) { return a += n; }
    friend Iter operator-(Iter a, difference_type n) { return a -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const Iter& a, const Iter& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const Iter& a, const Iter& b) { return a.i_ <=> b.i_; }
    std::size_t index() const { return i_; }

   private:
    std::conditional_t<Const, const Store*, Store*> s_ = nullptr;
    std::size_t i_ = 0;
  };

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  SharedList() = default;
  SharedList(std::initializer_list<T> items) {
    for (const T& v : items) push_back(v);
  }
  SharedList(const SharedList& o) : store_(o.trimmed()), size_(o.size_), version_(o.version_) {}
  SharedList(SharedList&& o) noexcept
      : store_(std::move(o.store_)), size_(std::exchange(o.size_, 0)), version_(std::exchange(o.version_, fresh())),
        open_(std::exchange(o.open_, false)) {}
  SharedList& operator=(const SharedList& o) {
    if (this != &o) {
      store_ = o.trimmed();
      size_ = o.size_;
      version_ = o.version_;
      open_ = false;
    }
    return *this;
  }
  SharedList& operator=(SharedList&& o) noexcept {
    if (this != &o) {
      store_ = std::move(o.store_);
      size_ = std::exchange(o.size_, 0);
      version_ = std::exchange(o.version_, fresh());
      open_ = std::exchange(o.open_, false);
    }
    return *this;
  }

  // ---- reading ----
  std::size_t size() const { return size_; }
  // What the list holds, see above; 0 for a list never changed (empty).
  uint64_t version() const { return version_; }
  // False while an element handed out for writing may still change without a new version (see above).
  bool settled() const { return !open_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const { return *(*store_)[i]; }
  const T& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("SharedList::at");
    return *(*store_)[i];
  }
  const T& front() const { return *(*store_)[0]; }
  const T& back() const { return *(*store_)[size_ - 1]; }
  const_iterator begin() const { return {store_.get(), 0}; }
  const_iterator end() const { return {store_.get(), size_}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  // ---- changing: the elements are made the list's own first ----
  T& operator[](std::size_t i) { return *own()[i]; }
  T& at(std::size_t i) {
    if (i >= size_) throw std::out_of_range("SharedList::at");
    return *own()[i];
  }
  T& front() { return *own()[0]; }
  T& back() { return *own()[size_ - 1]; }
  iterator begin() { return {&own(), 0}; }
  iterator end() { return {&own(), size_}; }

  void push_back(const T& v) { emplace_back(v), open_ = false; }
  void push_back(T&& v) { emplace_back(std::move(v)), open_ = false; }
  // Changes element i through f(T&) and gives the list a new version once f is done: what was worked out from the
  // list before stays apart from what is worked out after.
  template <class F>
  void edit(std::size_t i, F&& f) {
    f(*own()[i]);
    settle();
  }
  // The same for every element in order.
  template <class F>
  void editEach(F&& f) {
    for (auto& e : own()) f(*e);
    settle();
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    T& r = *appendable().emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
    ++size_;
    return r;
  }
  void pop_back() { own().pop_back(), --size_, open_ = false; }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    Store& s = own();
    const std::size_t a = first.index(), b = last.index();
    s.erase(s.begin() + static_cast<difference_type>(a), s.begin() + static_cast<difference_type>(b));
    size_ -= b - a;
    return {&s, a};  // an iterator to write through: the list stays open
  }
  iterator insert(const_iterator pos, T v) {
    Store& s = own();
    s.insert(s.begin() + static_cast<difference_type>(pos.index()), std::make_unique<T>(std::move(v)));
    ++size_;
    return {&s, pos.index()};
  }
  // Drops the elements `pred` holds for; the number dropped.
  template <class Pred>
  std::size_t erase_if(Pred pred) {
    std::size_t i = 0;
    while (i < size_ && !pred(std::as_const(*(*store_)[i]))) ++i;
    if (i == size_) return 0;
    Store& s = own();
    const std::size_t before = size_;
    s.erase(std::remove_if(s.begin() + static_cast<difference_type>(i), s.end(),
                           [&](const std::unique_ptr<T>& e) { return pred(std::as_const(*e)); }),
            s.end());
    size_ = s.size();
    open_ = false;
    return before - size_;
  }
  void clear() {
    store_.reset();
    size_ = 0;
    version_ = fresh();
    open_ = false;
  }
  void reserve(std::size_t) {}

  friend bool operator==(const SharedList& a, const SharedList& b) {
    if (a.size_ != b.size_) return false;
    if (a.store_ == b.store_) return true;
    for (std::size_t i = 0; i < a.size_; ++i)
      if (!(*(*a.store_)[i] == *(*b.store_)[i])) return false;
    return true;
  }

  // True when the elements are shared with another list (an undo image, a copy).
  bool shared() const { return store_ && store_.use_count() > 1; }

 private:
  void settle() {
    version_ = fresh();
    open_ = false;
  }
  // The storage with the list's elements its own and nothing behind them.
  Store& own() {
    version_ = fresh();
    open_ = true;
    if (!store_) store_ = std::make_shared<Store>();
    else if (store_.use_count() > 1) {
      auto mine = std::make_shared<Store>();
      mine->reserve(size_);
      for (std::size_t i = 0; i < size_; ++i) mine->push_back(std::make_unique<T>(*(*store_)[i]));
      store_ = std::move(mine);
    }
    else if (store_->size() > size_)
      store_->erase(store_->begin() + static_cast<difference_type>(size_), store_->end());
    return *store_;
  }
  // The storage to share with a copy. Elements behind the end of a list that holds its storage alone are left from
  // a list it was put back from (an undo); they go now, so that both lists can still append in place.
  std::shared_ptr<Store> trimmed() const {
    if (store_ && store_.use_count() == 1 && store_->size() > size_)
      store_->erase(store_->begin() + static_cast<difference_type>(size_), store_->end());
    return store_;
  }
  // The storage an element can be appended to: shared storage that ends where this list ends takes it in place.
  Store& appendable() {
    version_ = fresh();
    open_ = true;
    if (store_ && store_->size() == size_) return *store_;
    return own();
  }

  static uint64_t fresh() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }

  std::shared_ptr<Store> store_;
  std::size_t size_ = 0;
  uint64_t version_ = 0;
  bool open_ = false;  // an element was handed out for writing since the last settling change
};

template <class T, class Pred>
std::size_t erase_if(SharedList<T>& list, Pred pred) {
  return list.erase_if(std::move(pred));
}

}  // namespace hostsim
