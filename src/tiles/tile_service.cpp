/*
 * Answers a page's request for one tile from the store, from the tile server, or with nothing. Get
 * runs Look, which answers fresh and offline-map tiles at once. Otherwise it runs Fetch, which
 * asks the server with any stale copy's validators while holding a per-server turn. Answered then
 * turns the server's answer into an update of the store and a tile for the page. Every tile is
 * built by Answer, so a page is only ever given data with a known picture type.
 */
#include "tiles/tile_service.h"

#include <chrono>

#include "tiles/tile_answer.h"

namespace kv {
namespace {

// Data of no known picture type gives a Blank answer and its bytes are dropped.
TileAnswer Answer(TileAnswer::Source source, std::vector<uint8_t> data) {
  TileAnswer answer;
  answer.type = TileImageType(data);
  if (!answer.type) return answer;  // Blank: nothing the page could draw
  answer.source = source;
  answer.data = std::move(data);
  return answer;
}

}  // namespace

int64_t TileService::SystemClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TileService::TileService(TileStore& store, std::string urlTemplate, Clock clock)
    : store_(store), urlTemplate_(std::move(urlTemplate)), clock_(std::move(clock)) {
  // Tells the store which template is in force; if a different one was recorded earlier, the store
  // empties its cached tiles.
  store_.UseSource(urlTemplate_);
}

std::optional<TileAnswer> TileService::Look(const TileKey& key, std::optional<StoredTile>* stale) {
  const int64_t now = clock_();
  std::optional<StoredTile> stored = store_.Find(key, now);
  // An offline-map tile is answered whatever its expiry says.
  if (stored && (stored->offlineMap || now < stored->validators.expiresMs)) {
    return Answer(TileAnswer::Store, std::move(stored->data));
  }
  *stale = std::move(stored);
  return std::nullopt;
}

TileAnswer TileService::Fetch(const TileKey& key, const std::optional<StoredTile>& stale) {
  TileRequest request{TileUrl(urlTemplate_, key), "", ""};
  if (stale) {
    request.etag = stale->validators.etag;
    request.lastModified = stale->validators.lastModified;
  }
  TileResponse response;
  {
    // The turn covers only the request; the store is updated after the turn is given back.
    ServerTurns::Turn turn(turns_, ServerTurns::ServerOf(request.url));
    response = FetchTile(request);
  }
  // Worked out before the response is moved into Answered.
  const TileAnswer::Reach reach = response.outcome == TileResponse::Unreachable
                                      ? TileAnswer::Unreachable
                                      : TileAnswer::Answered;
  TileAnswer answer = Answered(key, stale, std::move(response));
  answer.reach = reach;
  return answer;
}

TileAnswer TileService::Answered(const TileKey& key, const std::optional<StoredTile>& stale,
                                 TileResponse response) {
  // The clock is read after the fetch, so a tile's lifetime counts from when it arrived.
  const int64_t now = clock_();
  const TileValidators validators{
      response.etag, response.lastModified,
      TileExpiry(response.cacheControl, response.expires, response.date, now)};
  // A 304 with no stored copy has nothing to show, and falls through to the Blank answer below.
  if (response.outcome == TileResponse::NotModified && stale) {
    store_.Refresh(key, validators, now, urlTemplate_);
    return Answer(TileAnswer::Revalidated, stale->data);
  }
  // A body that is no picture is neither stored nor shown; the stale copy is used if there is one.
  if (response.outcome == TileResponse::Body && TileImageType(response.body)) {
    // Stored only while this is still the source in force: a fetch the user changed the
    // source under is answered to its page and then forgotten.
    store_.Put(key, response.body, validators, now, urlTemplate_);
    return Answer(TileAnswer::Server, std::move(response.body));
  }
  // No tile from the server: the stored copy, stale as it is, is better than none.
  if (stale) return Answer(TileAnswer::StaleCopy, stale->data);
  // Blank, with the reach set by Fetch.
  return TileAnswer{};
}

TileAnswer TileService::Get(const TileKey& key) {
  std::optional<StoredTile> stale;
  // Look fills `stale` only when it answers nothing, so Fetch receives the stale copy that Look
  // set aside.
  if (std::optional<TileAnswer> answer = Look(key, &stale)) return *std::move(answer);
  return Fetch(key, stale);
}

}  // namespace kv
