! Builds the reference table of fixed-format output: one line per case,
! "descriptor|value|field", the value as written in the source list.
program make_format_table
  implicit none
  character(len=10), parameter :: rfmts(16) = [character(len=10) :: &
       'F3.1', 'F5.2', 'F5.0', 'F8.3', 'F10.4', 'F4.2', 'F2.1', 'F6.0', &
       'E12.5', 'E10.3', 'E8.1', 'E15.6', 'G12.6', 'G12.5', 'G15.6', 'G20.1']
  real :: rvals(22)
  integer :: ivals(9)
  character(len=6), parameter :: ifmts(5) = [character(len=6) :: 'I1', 'I3', 'I12', 'I5', 'Z8']
  character(len=40) :: out
  character(len=20) :: f
  integer :: i, j
  rvals = [0.5, -0.5, 3.14159, -3.14159, 0.999, 9.996, -9.9996, 123.456, 1234567.0, &
           0.0001234, 1.0e-6, 12345.6, -0.3, 0.3, 99.95, 100.0, 0.1, 0.09999999, &
           999999.5, 1.5e20, -2.5, 7.0]
  ivals = [0, 7, -7, 123, -123, 99999, 2147483647, -2147483647, 1000]
  do i = 1, size(rfmts)
    do j = 1, size(rvals)
      f = '(' // trim(rfmts(i)) // ')'
      write(out, f) rvals(j)
      write(*, '(A,A,Z8.8,A,A)') trim(rfmts(i)), '|', rvals(j), '|', trim(out(1:len_trim(out)))
    end do
  end do
  do i = 1, size(ifmts)
    do j = 1, size(ivals)
      f = '(' // trim(ifmts(i)) // ')'
      write(out, f) ivals(j)
      write(*, '(A,A,I0,A,A)') trim(ifmts(i)), '|', ivals(j), '|', trim(out(1:len_trim(out)))
    end do
  end do
end program make_format_table
