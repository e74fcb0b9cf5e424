// The event store: the catalogue events kept by the last read.
//
// One array per catalogue field, 40000 entries each, indexed by the store
// slot (1-based). The moment tensor and its errors keep the six components of
// one event together (6, 40000); the principal axes and the nodal planes keep
// the event index first (40000, 3) and (40000, 2), so that the values of one
// axis or one nodal plane form one contiguous run of 40000 values that can be
// handed on as a plain array.
//
// Only the catalogue reader writes the event count, the data type and the
// catalogue fields; the map command alone writes work1 and work2. Slots above
// the event count hold leftovers of earlier reads and mean nothing.
//
// Units: angles in degrees, depths in km, times in seconds. tmomt, tmomte,
// tmval and tmt0 are mantissas of the power of ten iexmomt, kept as read.
#pragma once

#include <cstdint>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace catalogue {

// Capacity of the store: the most events a read keeps.
inline constexpr int32_t maxevents = 40000;

// Data types of the stored events.
inline constexpr int32_t datatype_none = 0;
inline constexpr int32_t datatype_dek = 1;
inline constexpr int32_t datatype_ndk = 2;

struct gcmtblk {
    template <class T>
    using Col = console::Array1<T, maxevents>;
    template <class T, std::size_t C>
    using Cols = console::Array2<T, maxevents, C>;

    int32_t nevents = 0;   // stored events, 0..40000
    int32_t datatype = 0;  // 0 none, 1 dek, 2 ndk

    Col<int32_t> ibstatn;  // body waves: stations used
    Col<int32_t> ibrec;    // body waves: components used
    Col<int32_t> ibcutf;   // body waves: shortest period (s)
    Col<int32_t> isstatn;  // surface waves: stations (ndk only)
    Col<int32_t> isrec;    // surface waves: components (ndk only)
    Col<int32_t> iscutf;   // surface waves: shortest period (ndk only)
    Col<int32_t> imstatn;  // mantle waves: stations
    Col<int32_t> imrec;    // mantle waves: components
    Col<int32_t> imcutf;   // mantle waves: shortest period
    Col<int32_t> iexmomt;  // power of ten of tmomt, tmomte, tmval, tmt0
    Col<int32_t> invtypi;  // inversion type code (ndk only)
    Col<int32_t> nmfree;   // free moment-tensor components (computed)

    Col<float> rlat;       // hypocentre latitude
    Col<float> rlong;      // hypocentre longitude
    Col<float> depth;      // hypocentre depth
    Col<float> rmb;        // body-wave magnitude
    Col<float> rms;        // surface-wave magnitude
    Col<float> rmtrtdur;   // half duration of the moment-rate function
    Col<float> cdt;        // centroid time relative to the reference time
    Col<float> cdte;
    Col<float> clat;       // centroid latitude
    Col<float> clate;
    Col<float> clong;      // centroid longitude
    Col<float> clonge;
    Col<float> cdepth;     // centroid depth
    Col<float> cdepthe;

    console::Array2<float, 6, maxevents> tmomt;   // Mrr, Mtt, Mpp, Mrt, Mrp, Mtp
    console::Array2<float, 6, maxevents> tmomte;  // their standard errors
    Cols<float, 3> tmval;    // principal values of the T, N, P axes
    Col<float> tmt0;         // scalar moment
    Cols<float, 3> tmvecpl;  // plunges of the T, N, P axes
    Cols<float, 3> tmvecaz;  // azimuths of the T, N, P axes
    Cols<float, 2> azd0;     // strike of nodal planes 1 and 2
    Cols<float, 2> dipd0;    // dip of nodal planes 1 and 2
    Cols<float, 2> rakd0;    // rake of nodal planes 1 and 2
    Col<float> fclvd;        // signed CLVD ratio (computed)
    Col<float> erelm;        // relative moment-tensor error (computed)
    Col<float> work1;        // projected x, written by the map command
    Col<float> work2;        // projected y, written by the map command

    Col<console::Text<10>> date1;     // reference date as written (ndk 10, dek 8 characters)
    Col<console::Text<10>> time;      // reference time as written
    Col<console::Text<24>> region;    // geographic region name
    Col<console::Text<4>> hyporef;    // hypocentre reference (ndk 4, dek 3)
    Col<console::Text<16>> cmtlabel;  // event name (ndk 16, dek 8)
    Col<console::Text<3>> bwc;        // body-wave group label (ndk 2, dek 3)
    Col<console::Text<3>> swc;        // surface-wave group label (ndk only)
    Col<console::Text<3>> mwc;        // mantle-wave group label (ndk 2, dek 3)
    Col<console::Text<4>> invtypc;    // inversion type label (ndk only)
    Col<console::Text<6>> mtrttypc;   // moment-rate function type (ndk 6, dek 3)
    Col<console::Text<9>> clab;       // centroid label (ndk 9, dek 3)
    Col<console::Text<4>> cdeptyp;    // centroid depth type (ndk 4, dek 2)
    Col<console::Text<16>> cstamp;    // solution time stamp (ndk only)
    Col<console::Text<3>> cvers;      // solution version code (ndk only)
};

// The one event store of the program (static storage, never reallocated).
extern gcmtblk gcmt;

}  // namespace catalogue
