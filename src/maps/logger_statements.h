// The statements of the data logger page. Every trip goes to the page in one statement:
// LoadTrips(meta, data), meta the trips' JSON ([{"name":"1","start":"YYYY-MM-DD hh:mm:ss",
// "count":N}], local start times) and data the records as base64 of little-endian int32
// quintuples: latitude and longitude in 1e-7 degrees, altitude in centimetres, speed in cm/s,
// seconds since the trip's start. Erased records are left out.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trips/trip_split.h"

namespace kv {

inline constexpr int kTripPointFields = 5;

std::string LoadTripsStatement(std::span<const LoggerRecord> records, std::span<const Trip> trips);

// ShowTrips('[0,2]'): the chosen trips, indices from 0.
std::string ShowTripsStatement(const std::vector<int>& trips);

// ShowPhotos([lat,lon,...],['name',...]): photos to mark, degrees and file names.
struct PhotoMarker;
std::string PhotosStatement(const std::vector<PhotoMarker>& photos);

// ColourBy('speed') or ColourBy('altitude').
std::string ColourByStatement(bool altitude);
// ShowHeat('<heat>','<trips>'): the heat layer of many trips (HeatJson) and their numbers and
// local starts.
std::string HeatStatement(const std::string& heat, const std::string& trips);

// UnitOfKV70(system, distUnit, heightUnit, speedUnit, altitudeWord, speedWord).
std::string LoggerUnitStatement(bool metric, std::string_view distUnit, std::string_view heightUnit,
                                std::string_view speedUnit, std::string_view altitudeWord,
                                std::string_view speedWord);

}  // namespace kv
