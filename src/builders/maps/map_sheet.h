#pragma once

#include "engine/core.h"
#include "game/core/layers.h"
#include "game/world/air/sim_wind.h"

namespace skyrend {

/// Metres east and north of a map's centre. Sheets give it in kilometres.
struct MapPoint : Vec2 {
  void read(const Node& node, Object*) { Vec2::operator=(node.as<Vec2>() * 1000.f); }
};

/// The corners of an area or the course of a line; the builder rounds and roughens it.
using Outline = std::vector<MapPoint>;

/// A file of content/maps. Lengths are in metres, and only points in kilometres.
struct MapSheet {
  static constexpr float kSize = 64000;  ///< m, of every map

  struct Band {
    float width = 500;
    Outline path;
    RECORD(width, path);
  };

  struct Ridge {
    float height = 500;  ///< of its highest peaks
    float width = 8000;  ///< from foot to foot
    Outline path;
    RECORD(height, width, path);
  };

  struct Relief {
    float plain = 40;    ///< the height of the land far from the shore
    float hills = 30;    ///< by which it rolls
    float ragged = 300;  ///< by which shores stray from their outlines
    float beach = 50;    ///< its width
    RECORD(plain, hills, ragged, beach);
  };

  enum class Tree { Broadleaf, Palm };

  struct Cover {
    float woods = 0.25f;    ///< the share of the lowland; mountains have more
    float woodedBanks = 0;  ///< 0 to 1: more woods along the water
    float farms = 0.5f;     ///< the share of the open lowland
    Tree tree = Tree::Broadleaf;
    bool snow = false;  ///< it flies up where rounds strike, and slows what drives on it
    RECORD(woods, woodedBanks, farms, tree, snow);
  };

  struct Palette {
    Color grass = Color::hex(0x5d7a3c);
    Color dry = Color::hex(0x8a8a52);
    Color woods = Color::hex(0x33502a);
    Color rock = Color::hex(0x6b6252);
    Color sand = Color::hex(0xd9cca3);
    Color shallows = Color::hex(0x3fb5b0);
    Color deep = Color::hex(0x12406b);
    std::vector<Color> crops{Color::hex(0x6d8a3e), Color::hex(0x9a9552), Color::hex(0x7a6347)};
    std::vector<Color> roofs{Color::hex(0x96553f), Color::hex(0x666a6e), Color::hex(0x7d4a3a)};
    RECORD(grass, dry, woods, rock, sand, shallows, deep, crops, roofs);
  };

  struct Weather {
    float noonSun = 60;      ///< degrees above the southern horizon; beyond 90 it is in the north
    float haze = 3e-5f;      ///< per m
    float clouds = 0.35f;    ///< 0 to 1
    float cloudBase = 1400;  ///< m
    float cirrus = 0.4f;     ///< 0 to 1
    std::optional<SimWind::WindDirection> wind;
    Vec2 windSpeed{1, 4};  ///< m/s, from lull to gust
    RECORD(noonSun, haze, clouds, cloudBase, cirrus, wind, windSpeed);
  };

  struct Town {
    std::string name;
    MapPoint at;
    float radius = 800;
    int storeys = 2;  ///< in its middle
    RECORD(name, at, radius, storeys);
  };

  struct Airfield {
    std::string name;
    int side = kNoSide;  ///< nobody starts from a neutral one, and it serves nobody
    MapPoint at;
    float heading = 0;  ///< degrees, of a take-off; the apron lies to the right
    float length = 1600;
    RECORD(name, side, at, heading, length);
  };

  /// A carrier group under way. Arcade has it as given; otherwise it starts near there, on any
  /// heading.
  struct Fleet {
    std::string place;  ///< one of `places`; also its name
    Template ships;
    float heading = 0;  ///< degrees
    RECORD(place, ships, heading);
  };

  /// Where a side's players start, apart from its airfields.
  struct Side {
    MapPoint air;                    ///< they face the other side's
    std::optional<MapPoint> sea;     ///< for ships
    std::optional<MapPoint> ground;  ///< for tanks and soldiers, who face the other side's
    std::optional<Fleet> fleet;
    RECORD(air, sea, ground, fleet);
  };

  std::string title;  ///< in the menus, unless TerrainLib has one for it
  int seed = 1;
  /// Land is laid first (everywhere, if none is given), then lakes and rivers, then islands.
  std::vector<Outline> land;
  std::vector<Outline> lakes;
  std::vector<Band> rivers;
  std::vector<Outline> islands;
  std::vector<Outline> lagoons;  ///< shallow water within a reef
  std::vector<Ridge> ridges;
  bool endless = false;  ///< mirror images of the map surround it, not the open sea
  Relief relief;
  Cover cover;
  Palette palette;
  Weather weather;
  std::vector<Town> towns;
  std::vector<MapPoint> quays;  ///< each is built on the nearest shore
  std::vector<Airfield> airfields;
  std::map<std::string, MapPoint> places;  ///< for missions
  std::string battle = "Free_Flight";      ///< the mission of its online team battles
  Side allies;
  Side axis;

  const Side& of(int side) const { return side == kAllies ? allies : axis; }

  RECORD(title, seed, land, lakes, rivers, islands, lagoons, ridges, endless, relief, cover,
         palette, weather, towns, quays, airfields, places, battle, allies, axis);
};

}  // namespace skyrend
