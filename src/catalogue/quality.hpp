// The three quality numbers of a stored event, from its moment tensor.
#pragma once

#include <cstdint>

namespace catalogue {

// Sets fclvd, erelm and nmfree of store slot i:
//   fclvd  = -(N eigenvalue) / max(|T eigenvalue|, |P eigenvalue|), signed;
//            10 when both T and P eigenvalues are zero (warning box);
//   erelm  = sqrt(D2 / M2), the squared norms of the error and moment
//            tensors with the off-diagonal terms counted twice; 10 when the
//            tensor is zero (warning box);
//   nmfree = how many of the six standard errors are at least 0.001.
// The mantissas are used as read: the common power of ten cancels.
void quality_numbers(int32_t i);

}  // namespace catalogue
