#pragma once

namespace Platform {
class Json;
class Reader;
template <class T>
struct Codec;
}  // namespace Platform

namespace Game::Config {

/// The JSON form of a large record. It takes seconds to compile, so that is done once, in RecordCodec.cpp.
template <class Record>
struct RecordCodec {
    static void Read(const Platform::Reader& in, Record& record);
    static Platform::Json Write(const Record& record);
};

}  // namespace Game::Config
