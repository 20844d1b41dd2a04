#pragma once
// The test binary's global operator new, failing on demand: FailNewAt(n) makes
// the n-th allocation from now (0 is the next) throw std::bad_alloc, once.
namespace testing_support {

void FailNewAt(int n);
void StopFailingNew();
bool NewFailed();  // the armed failure has happened
bool CanFailNew(); // false where a sanitizer owns operator new

}  // namespace testing_support
