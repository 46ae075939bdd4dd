/*
 * Holds one constant identity record per library, built on the first call and shared by reference
 * from then on.
 */
#include "common/CommonState.h"

namespace common {

const LibraryIdentity& tarnovellIdentity() {
  static const LibraryIdentity id{LibraryKind::Tarnovell, "Tarnovell1", "Tarnovell", true, false};
  return id;
}

const LibraryIdentity& quistorbenIdentity() {
  static const LibraryIdentity id{LibraryKind::Quistorben, "Quistorben1", "Quistorben", false, true};
  return id;
}

}  // namespace common
