// The one part of the fixtures that knows where the instrument looks for its bank.
#include "BankFixture.h"

#include "bank/BirdBank.h"
#include "bank/ModuleFile.h"

namespace fixture
{
BankBesideExecutable::BankBesideExecutable (const Archive& archive)
    : file (runningModuleFile().getSiblingFile (BirdBank::fileName))
{
    archive.writeTo (file);
}

BankBesideExecutable::~BankBesideExecutable() { file.deleteFile(); }
} // namespace fixture
