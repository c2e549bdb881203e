// Fitting a route to 1000 points: the rule itself, and the same points kept as the planning
// pages' own fitting (html/js/geo.js, run in node) on the same inputs.
#include "import/route_fit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "export/export_test_support.h"
#include "import/route_file.h"
#include "import_test_support.h"
#include "support/required_tool.h"

namespace kv {
namespace {

const std::string kGeoJs = std::string(KV_TEST_DATA) + "/../../html/js/geo.js";

struct PageFit {
  bool ran = false;
  double toleranceM = 0;
  double deviationM = 0;
  std::vector<size_t> indices;
};

// The page's fitRoute on `points`, printed by node as "tolerance deviation index...".
PageFit FitInPage(const std::vector<RoutePoint>& points, const test::ScratchDir& dir) {
  std::string json = "[";
  char entry[96];
  for (const RoutePoint& p : points) {
    std::snprintf(entry, sizeof entry, "%s{\"lat\":%.17g,\"lng\":%.17g}",
                  json.size() > 1 ? "," : "", p.latitude, p.longitude);
    json += entry;
  }
  test::WriteText(dir.File("points.json"), json + "]");
  test::WriteText(dir.File("fit.js"),
                  "const geo = require(process.argv[2]);\n"
                  "const points = JSON.parse(require('fs').readFileSync(process.argv[3]));\n"
                  "const fit = geo.fitRoute(points, 1000);\n"
                  "console.log([fit.toleranceM, fit.deviationM, ...fit.indices].join(' '));\n");
  const std::string command =
      "node '" + dir.File("fit.js") + "' '" + kGeoJs + "' '" + dir.File("points.json") + "'";
  PageFit fit;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return fit;
  std::string output;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  fit.ran = pclose(pipe) == 0;
  std::istringstream in(output);
  in >> fit.toleranceM >> fit.deviationM;
  for (size_t index; in >> index;) fit.indices.push_back(index);
  return fit;
}

TEST(RouteFitTest, KeepsWhatThePagesKeepOnTheSameRoutes) {
  KV_REQUIRE_TOOL(test::CommandRuns("node --version"), "node");
  test::ScratchDir dir("import-fit");
  // The 5000-point track goes through a GPX file and the reader first.
  test::WriteText(dir.File("long.gpx"), test::GpxOf(test::WindingRoute(5000), "Long"));
  const RouteFile file = ReadRouteFile(dir.File("long.gpx"), RouteChoice{});
  ASSERT_EQ(file.points.size(), 5000u);
  const std::vector<std::vector<RoutePoint>> routes = {
      file.points, test::WindingRoute(1001, 3), test::WindingRoute(2600, 11), test::Zigzag(2500)};
  for (const auto& route : routes) {
    const RouteFit fit = FitRoute(route, 1000);
    const PageFit page = FitInPage(route, dir);
    ASSERT_TRUE(page.ran);
    EXPECT_EQ(fit.indices, page.indices) << route.size() << " points";
    EXPECT_NEAR(fit.toleranceM, page.toleranceM, 1e-6 * (1 + page.toleranceM));
    EXPECT_NEAR(fit.deviationM, page.deviationM, 1e-6 * (1 + page.deviationM));
  }
}

TEST(RouteFitTest, AtMostTheLimitWithBothEndsAtTheSmallestTolerance) {
  const std::vector<RoutePoint> route = test::WindingRoute(5000);
  const RouteFit fit = FitRoute(route, 1000);
  EXPECT_EQ(fit.indices.size(), 1000u);
  EXPECT_EQ(fit.indices.front(), 0u);
  EXPECT_EQ(fit.indices.back(), 4999u);
  EXPECT_TRUE(std::is_sorted(fit.indices.begin(), fit.indices.end()));
  EXPECT_GT(fit.deviationM, 0);
  EXPECT_LE(fit.deviationM, fit.toleranceM);
  // One more point allowed can only lower the tolerance.
  EXPECT_LE(FitRoute(route, 1001).toleranceM, fit.toleranceM);
}

// A regular zigzag ties at every tooth: the points kept fill the limit and spread along the
// whole route instead of stopping at the first teeth (or dropping every tied point).
TEST(RouteFitTest, TiedPointsAreKeptAlongTheWholeRoute) {
  for (size_t n : {2500, 60000}) {
    const RouteFit fit = FitRoute(test::Zigzag(n), 1000);
    ASSERT_EQ(fit.indices.size(), 1000u) << n;
    EXPECT_EQ(fit.indices.front(), 0u);
    EXPECT_EQ(fit.indices.back(), n - 1);
    EXPECT_TRUE(std::is_sorted(fit.indices.begin(), fit.indices.end()));
    size_t gap = 0;
    for (size_t i = 1; i < fit.indices.size(); ++i) {
      gap = std::max(gap, fit.indices[i] - fit.indices[i - 1]);
    }
    EXPECT_LE(gap, 5 * n / 1000) << n << " points";
    // Nothing strays farther than a tooth (11.1 m) from the kept line.
    EXPECT_LT(fit.deviationM, 11.2) << n;
  }
}

TEST(RouteFitTest, RoutesThatFitAreKeptWhole) {
  for (size_t n : {0, 1, 2, 3, 1000}) {
    const RouteFit fit = FitRoute(test::WindingRoute(n), 1000);
    ASSERT_EQ(fit.indices.size(), n);
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(fit.indices[i], i);
    EXPECT_EQ(fit.deviationM, 0);
  }
}

}  // namespace
}  // namespace kv
