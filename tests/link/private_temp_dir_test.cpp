// The private temporary folder: readable by the user only, and gone with its contents when
// the object goes.
#include "link/private_temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace kv {
namespace {

TEST(PrivateTempDir, IsPrivateAndRemovedWithItsContents) {
  std::string path;
  {
    PrivateTempDir folder("kvtest-agps-");
    ASSERT_TRUE(folder.Ok());
    path = folder.Path();
    std::ofstream(folder.FilePath("MTK14.EPO")) << "x";
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

}  // namespace
}  // namespace kv
