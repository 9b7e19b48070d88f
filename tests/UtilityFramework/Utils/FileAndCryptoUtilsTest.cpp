/*
 * Exercises file helpers on real temporary folders, the shapes of generated identifiers, and AES
 * encryption with its key handling and error reports. The file tests need no engine, while the
 * identifier and AES tests use the engine fixture for its random source, clock or log. Randomness
 * and time are pinned before identifiers are made, so the results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Random.h"
#include "Support/EngineFixture.h"
#include "Support/TempFolders.h"
#include "UtilityFramework/Utils/AESUtils.h"
#include "UtilityFramework/Utils/FileUtils.h"
#include "UtilityFramework/Utils/FriendlyGUID.h"
#include "UtilityFramework/Utils/TimeUtils.h"

namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, since opening a stream does not. A length of 0 still
// leaves an empty file behind.
void WriteFile(const fs::path& path, std::size_t length) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(length, 'x');
}

// Spaces, slashes, question marks and non-ASCII letters are dropped, while dots, digits and
// underscores stay. What remains is then compared with the two special folder names: "./" shrinks
// to "." and so becomes empty, but "..." is an ordinary name and is kept.
TEST(FileUtilsTest, GetValidFileName) {
  struct Case {
    std::string name, expected;
  };
  for (const Case& c : std::vector<Case>{{"  my file?.txt  ", "myfile.txt"},
                                         {"a/../b", "a..b"},
                                         {"..", ""},
                                         {" . ", ""},
                                         {"./", ""},
                                         {"...", "..."},
                                         {"\u00E9t\u00E9_1", "t_1"}})
    EXPECT_EQ(FileUtils::GetValidFileName(c.name), c.expected) << c.name;
}

TEST(FileUtilsTest, SizesAndValidity) {
  TestSupport::TempFolder temp;
  const fs::path root = temp.path() / "root";
  WriteFile(root / "a.bin", 10);
  WriteFile(root / "sub" / "b.bin", 5);
  WriteFile(root / "sub" / "deeper" / "c.bin", 1);
  WriteFile(root / "empty.bin", 0);
  // 10 + 5 + 1 + 0 = 16, so nested folders count at every depth. A missing folder is 0 and not an
  // error.
  EXPECT_EQ(FileUtils::GetDirectorySize(root.string()), 16u);
  EXPECT_EQ(FileUtils::GetDirectorySize((temp.path() / "missing").string()), 0u);
  EXPECT_TRUE(FileUtils::IsValidFile((root / "a.bin").string()));
  // Existing is not enough: an empty file and a folder are both refused, just like a missing path.
  EXPECT_FALSE(FileUtils::IsValidFile((root / "empty.bin").string()));
  EXPECT_FALSE(FileUtils::IsValidFile((root / "nope.bin").string()));
  EXPECT_FALSE(FileUtils::IsValidFile((root / "sub").string()));
}

TEST(FileUtilsTest, LinksAreNeitherCountedNorFollowed) {
  TestSupport::TempFolder temp;
  const fs::path root = temp.path() / "root";
  const fs::path outside = temp.path() / "outside";
  WriteFile(root / "a.bin", 10);
  WriteFile(outside / "keep.bin", 100);
  // Following this link would add 100 bytes to the size and, on deletion, destroy a file outside
  // the folder. Following the next one would recurse into the same tree again.
  fs::create_directory_symlink(outside, root / "linkToOutside");
  fs::create_directory_symlink(root, root / "sub-loop");  // a link to an ancestor
  fs::create_symlink(outside / "keep.bin", root / "fileLink");

  EXPECT_EQ(FileUtils::GetDirectorySize(root.string()), 10u);

  fs::permissions(root / "a.bin", fs::perms::owner_read, fs::perm_options::replace);  // read-only goes too
  FileUtils::DeleteDirectory(root.string());
  // symlink_status looks at the path itself and does not follow it, so even a leftover broken link
  // would be noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root)));
  EXPECT_TRUE(fs::exists(outside / "keep.bin"));
  EXPECT_EQ(fs::file_size(outside / "keep.bin"), 100u);

  // Unlike GetDirectorySize, deletion treats a missing folder as an error, so callers must check
  // first or catch.
  EXPECT_THROW(FileUtils::DeleteDirectory((temp.path() / "missing").string()), fs::filesystem_error);
}

class FriendlyGUIDTest : public TestSupport::EngineTest {};

TEST_F(FriendlyGUIDTest, IdentifierForms) {
  Engine::Random::InitState(7);
  // The fixed 4 and the [89ab] are the version and variant digits of a random UUID; lower case is
  // required too.
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string g = FriendlyGUID::NewId_FromGuid();
    EXPECT_TRUE(std::regex_match(g, guid)) << g;
    seen.insert(g);
    const std::string shorted = FriendlyGUID::NewId_FromGuidShorted();
    EXPECT_EQ(shorted.size(), 15u);
    EXPECT_TRUE(std::regex_match(shorted, std::regex("[0-9a-f]{15}"))) << shorted;
    const std::string base64 = FriendlyGUID::NewId_FromGuidBase64();
    EXPECT_TRUE(std::regex_match(base64, std::regex("[A-Za-z0-9_-]{15}"))) << base64;
    // The random number forms have no fixed length, so the patterns allow a range. Code that needs
    // a constant width must use one of the 15-character forms.
    EXPECT_TRUE(std::regex_match(FriendlyGUID::NewId_FromRandomInt(), std::regex("[0-9a-f]{1,8}")));
    EXPECT_TRUE(std::regex_match(FriendlyGUID::NewId_FromRandomDoubleLong(), std::regex("[0-9a-f]{2,16}")));
  }
  EXPECT_EQ(seen.size(), 20u);

  // The clock stands at the Unix epoch with no offset, so the tick count is the 100 ns units from
  // year 1 to 1970, written in lower-case hexadecimal.
  Engine::Clock::UseSimulated(Engine::Clock::TimePoint(std::chrono::seconds(0)), std::chrono::seconds(0));
  EXPECT_EQ(FriendlyGUID::NewId_FromTicks(), "89f7ff5f7b58000");  // 621355968000000000 ticks
}

class AESUtilsTest : public TestSupport::EngineTest {};

TEST_F(AESUtilsTest, RoundTripAndKeyShaping) {
  const std::string text = "player \u00E9t\u00E9 \U0001F600 coins=120";
  const std::string cipher = AESUtils::EncryptAES(text, "secret");
  EXPECT_NE(cipher, text);
  EXPECT_EQ(AESUtils::DecryptAES(cipher, "secret"), text);
  EXPECT_EQ(AESUtils::EncryptAES(text, "secret"), cipher);  // one fixed initialisation vector
  EXPECT_EQ(AESUtils::DecryptAES(AESUtils::EncryptAES("", "k"), "k"), "");

  // Only the first 16 bytes of a longer key count; a shorter one is padded with zero bytes.
  EXPECT_EQ(AESUtils::DecryptAES(AESUtils::EncryptAES(text, "0123456789abcdefXYZW"), "0123456789abcdef"), text);
  // The padding is built as a std::string with a length because a literal would end at its first
  // zero byte. Three characters and 13 zeros make the 16 bytes.
  EXPECT_EQ(AESUtils::EncryptAES(text, "abc"), AESUtils::EncryptAES(text, std::string("abc") + std::string(13, '\0')));
  EXPECT_NE(AESUtils::EncryptAES(text, "abc"), AESUtils::EncryptAES(text, "abd"));

  const std::vector<std::uint8_t> key{1, 2, 3};
  EXPECT_EQ(AESUtils::TruncateOrPadKey(key, 5), (std::vector<std::uint8_t>{1, 2, 3, 0, 0}));
  EXPECT_EQ(AESUtils::TruncateOrPadKey(key, 2), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(AESUtilsTest, FailuresAreLoggedAndThrown) {
  // EXPECT_THROW checks only the type, so the message is read in a catch block. ADD_FAILURE
  // catches the case where nothing is thrown.
  try {
    AESUtils::EncryptAES("x", "");
    ADD_FAILURE() << "an empty key was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Key cannot be empty.");
  }
  // The text is valid Base64, so the exception can only come from the empty key and not from
  // decoding.
  EXPECT_THROW(AESUtils::DecryptAES("QUJD", ""), std::invalid_argument);

  EXPECT_THROW(AESUtils::DecryptAES("not base64!", "key"), std::invalid_argument);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Invalid Base64 string: "), 1u);

  const std::string cipher = AESUtils::EncryptAES("some longer secret text", "right");
  // Key, text and initialisation vector are all fixed, so the outcome of this wrong key is the
  // same on every run.
  EXPECT_THROW(AESUtils::DecryptAES(cipher, "wrong"), AESUtils::CryptographicException);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Decryption failed: "), 1u);

  const std::vector<std::uint8_t> data{1, 2, 3};
  // The byte overload uses the key as given. Five bytes is not an AES key length (16, 24 or 32),
  // so it fails, where the text overload would have padded it.
  const std::vector<std::uint8_t> badKey(5, 1);
  EXPECT_THROW(AESUtils::EncryptAES(data, badKey), AESUtils::CryptographicException);
  EXPECT_EQ(log().CountContaining(Engine::LogType::Error, "Encryption failed: "), 1u);
}

}  // namespace
