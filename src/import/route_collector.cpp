/*
 * Keeps what a route reader finds, the same way for every format: each route is listed as its
 * points arrive, and the route that the choice names (or every route) is kept with its part starts
 * and faults. A reader calls BeginRoute, then SetName, BeginPart and AddPoint in any order, then
 * EndRoute or DropRoute. After the last route, ChosenFailure and TakeChosenPoints give the result
 * through PointsOfChoice. ChooseRoute in route_file.cpp applies the same function to routes that
 * were all kept.
 */
#include "import/route_collector.h"

#include <algorithm>

#include "import/route_values.h"

namespace kv {

RouteCollector::RouteCollector(std::optional<RouteChoice> choice, bool keepAll)
    : choice_(std::move(choice)), keepAll_(keepAll) {}

void RouteCollector::BeginRoute(RouteKind kind, PartKind partKind) {
  inRoute_ = true;
  partPending_ = true;
  entry_ = RouteListing{"", kind, 0, {}, partKind};
  route_ = ReadRoute{};
  keeping_ = keepAll_;
  if (!keepAll_ && choice_ && !chosen_) {
    // A choice by name keeps the route for now, and SetName or EndRoute settles it. A choice by
    // index keeps the route whose place equals the number listed so far: index 2 keeps the third
    // route begun. Once one route is chosen, no later route is kept.
    keeping_ = choice_->name ? true : listing_.routes.size() == choice_->index.value_or(0);
  }
}

void RouteCollector::SetName(std::string name) {
  entry_.name = std::move(name);
  if (keeping_ && !keepAll_ && choice_->name && *choice_->name != entry_.name) keeping_ = false;
}

void RouteCollector::AddPoint(const RoutePoint& point, std::optional<std::string> fault) {
  if (partPending_) {
    entry_.parts.push_back(0);
    // The part starts at the kept point count, so partStarts[k] is the index in route_.points of
    // part k's first point.
    if (keeping_) route_.partStarts.push_back(route_.points.size());
    partPending_ = false;
  }
  ++entry_.parts.back();
  ++entry_.pointCount;
  if (!keeping_) return;
  // Only the first fault of each part is recorded. Its number is the route's running point count,
  // 1-based across all parts, so the 5th point of the route is reported as 5 even when it lies in
  // part 2.
  if (!fault) fault = PositionFault(point.latitude, point.longitude);
  if (fault) {
    const size_t part = entry_.parts.size() - 1;
    if (route_.faults.empty() || route_.faults.back().part != part) {
      route_.faults.push_back({part, entry_.pointCount, std::move(*fault)});
    }
    return;
  }
  route_.points.push_back(point);
  // The points are stored unmarked, and PointsOfChoice marks the part starts only when it joins
  // parts.
  route_.points.back().startsPart = false;
}

void RouteCollector::EndRoute() {
  inRoute_ = false;
  // A name may follow the points, or be missing: the choice by name is settled here.
  if (keeping_ && !keepAll_ && choice_->name && *choice_->name != entry_.name) keeping_ = false;
  route_.name = entry_.name;
  if (keepAll_) {
    kept_.push_back(std::move(route_));
  } else if (keeping_) {
    // The listing does not hold this route yet, so its size is the place the route gets when it is
    // pushed below.
    chosenIndex_ = listing_.routes.size();
    chosen_ = std::move(route_);
  }
  route_ = ReadRoute{};
  // A route that ends is never kept again, so points added before the next BeginRoute are only
  // counted.
  keeping_ = false;
  listing_.routes.push_back(std::move(entry_));
}

ReadFailure RouteCollector::ChosenFailure() const {
  // An empty file fails even when nothing was chosen.
  if (listing_.routes.empty()) return {ReadProblem::NoData, "no route or track in the file"};
  if (!choice_ || keepAll_) return {};
  if (!chosen_) return {ReadProblem::NoSuchRoute, "no such route or track in the file"};
  return PointsOfChoice(listing_.routes[*chosenIndex_], *chosen_, *choice_, nullptr);
}

std::vector<RoutePoint> RouteCollector::TakeChosenPoints() {
  std::vector<RoutePoint> points;
  if (!chosen_ || keepAll_) return points;
  if (PointsOfChoice(listing_.routes[*chosenIndex_], *chosen_, *choice_, &points).problem !=
      ReadProblem::None) {
    return {};
  }
  // Once taken, the chosen route is gone: a second call returns no points.
  chosen_.reset();
  return points;
}

const std::string& RouteCollector::ChosenName() const {
  static const std::string none;
  return chosen_ ? chosen_->name : none;
}

std::string PartWord(PartKind kind, size_t count) {
  return std::string(kind == PartKind::Line ? "line" : "segment") + (count == 1 ? "" : "s");
}

ReadFailure PointsOfChoice(const RouteListing& listing, const ReadRoute& route,
                           const RouteChoice& choice, std::vector<RoutePoint>* points) {
  const std::string named = "\"" + route.name + "\"";
  const size_t parts = listing.parts.size();
  const std::string partCount =
      named + " has " + std::to_string(parts) + " " + PartWord(listing.partKind, parts);
  if (choice.part && *choice.part >= parts) {
    return {ReadProblem::NoSuchRoute, "no " + PartWord(listing.partKind, 1) + " " +
                                          std::to_string(*choice.part + 1) + ": " + partCount};
  }
  if (!choice.part && !choice.join && parts > 1) return {ReadProblem::SeveralParts, partCount};

  // With part 1 of 3 chosen, first is 1 and last is 2; with the parts joined, first is 0 and last
  // is 3.
  const size_t first = choice.part.value_or(0);
  const size_t last = choice.part ? first + 1 : parts;  // one past the last part taken
  for (const ReadRoute::Fault& fault : route.faults) {
    if (fault.part >= first && fault.part < last) {
      return {ReadProblem::BadPoint,
              "point " + std::to_string(fault.number) + " of " + named + ": " + fault.reason};
    }
  }
  const auto start = [&](size_t part) {
    // A part past the recorded starts begins at the end of the points, so start(last) with last
    // equal to parts is the end of the final part.
    return part < route.partStarts.size() ? route.partStarts[part] : route.points.size();
  };
  // With partStarts {0, 4, 9} and 12 points, part 1 gives begin 4, end 9 and count 5. Joined, it
  // gives 0 to 12, and points 4 and 9 are marked as part starts.
  const size_t begin = parts == 0 ? 0 : start(first);
  const size_t end = parts == 0 ? 0 : start(last);
  const size_t count = end - begin;
  // A route without points has no parts and counts 0 here, so it fails with "has 0 points".
  if (count < 2) {
    const std::string subject =
        choice.part && parts > 1
            ? PartWord(listing.partKind, 1) + " " + std::to_string(first + 1) + " of " + named
            : named;
    return {ReadProblem::NoData,
            subject + " has " + std::to_string(count) + " point" + (count == 1 ? "" : "s")};
  }
  if (points) {
    points->assign(route.points.begin() + static_cast<std::ptrdiff_t>(begin),
                   route.points.begin() + static_cast<std::ptrdiff_t>(end));
    for (size_t part = first + 1; part < last; ++part) {
      const size_t at = start(part) - begin;
      if (at < points->size()) (*points)[at].startsPart = true;
    }
  }
  return {};
}

}  // namespace kv
