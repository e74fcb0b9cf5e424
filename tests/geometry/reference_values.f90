! Independent reference values for the geometry tests, in REAL*4 with the
! operations in the order the routines use. Build and run:
!   gfortran -O0 -ffp-contract=off reference_values.f90 -o ref && ./ref
! Results are printed as IEEE single bit patterns (Z8.8).
program ref
  implicit none
  real(4) :: a(9), lo(7), hi(7), pi, x, y, z, r, s, c, t(2), d
  real(4) :: m(3,3), u(3), v(3), b(2,2), w(3)
  integer :: k
  a(3) = 1.57079637
  a(5) = 2.0*a(3); a(2) = a(5)/3.0; a(1) = 0.25*a(5)
  a(4) = 0.25*(3.0*a(5)); a(6) = 0.5*(3.0*a(5)); a(7) = 2.0*a(5)
  do k=1,7
    lo(k) = a(k) + (-1.0e-5); hi(k) = a(k) + 1.0e-5
  end do
  a(8) = a(5)/180.0; a(9) = 180.0/a(5)
  do k=1,9
    write(*,'(a,i2,1x,z8.8,1x,es16.9)') 'anglerad', k, a(k), a(k)
  end do
  do k=1,7
    write(*,'(a,i2,1x,z8.8,1x,z8.8)') 'lo/hi', k, lo(k), hi(k)
  end do
  pi = a(5)
  write(*,'(a,z8.8)') 'rad(180) ', 180.0*a(8)
  write(*,'(a,z8.8,es16.9)') 'deg(pi) ', pi*a(9), pi*a(9)
  write(*,'(a,z8.8)') 'deg(1) ', 1.0*a(9)
  write(*,'(a,z8.8,es16.9)') 'xy2t(-1,-1) ', atan(1.0) - pi, atan(1.0) - pi
  write(*,'(a,z8.8)') 'xy2t(3,4) ', atan(4.0/3.0)
  write(*,'(a,z8.8)') 'xy2t(-3,4) ', atan(4.0/(-3.0)) + pi
  write(*,'(a,z8.8)') 'modulr(725) ', mod(725.0,360.0)
  write(*,'(a,z8.8)') 'modulr(-30) ', mod(-30.0,360.0)+360.0
  write(*,'(a,z8.8)') 'modulr(-1e-8) ', mod(-1.0e-8,360.0)+360.0
  write(*,'(a,z8.8)') 'modulr(7.5,2pi) ', mod(7.5,a(7))
  write(*,'(a,z8.8)') 'modulr(-7.5,2pi) ', mod(-7.5,a(7)) + a(7)
  d = 190.0 - (-180.0)
  write(*,'(a,z8.8)') 'modulro(190) ', mod(d,360.0) + (-180.0)
  ! ll2ccn lon=0.5 lat=0.3
  c = cos(0.3)
  write(*,'(a,3(1x,z8.8))') 'll2ccn(.5,.3) ', cos(0.5)*c, sin(0.5)*c, sin(0.3)
  write(*,'(a,3(1x,z8.8))') 'll2ccn(pi2,0) ', cos(a(3))*cos(0.0), sin(a(3))*cos(0.0), sin(0.0)
  write(*,'(a,3(1x,z8.8))') 'll2ccn(0,pi2) ', cos(0.0)*cos(a(3)), sin(0.0)*cos(a(3)), sin(a(3))
  ! cc2lln (0,3,4): r=5
  x=0.0; y=3.0; z=4.0
  s = (x*x+y*y)+z*z; r = sqrt(s)
  write(*,'(a,2(1x,z8.8))') 'cc2lln(0,3,4) ', a(3), asin(z/r)
  ! cc2lln (0.6, -0.8, 0): unit
  x=0.6; y=-0.8; z=0.0
  s = (x*x+y*y)+z*z
  write(*,'(a,1x,es16.9)') 's(0.6,-0.8) ', s
  write(*,'(a,2(1x,z8.8))') 'cc2lln(.6,-.8,0) ', atan(y/x), asin(z)
  x=-0.6; y=-0.8
  write(*,'(a,2(1x,z8.8))') 'cc2lln(-.6,-.8,0) ', atan(y/x)-pi, asin(z)
  ! (1,1,1) normalised
  x=1.0; y=1.0; z=1.0; s=(x*x+y*y)+z*z; r=sqrt(s); x=x/r; y=y/r; z=z/r
  write(*,'(a,2(1x,z8.8))') 'cc2lln(1,1,1) ', atan(y/x), asin(z)
  ! ll2g2g1 lon=0.5 lat=0.3
  m(1,1)=sin(0.3)*cos(0.5); m(2,1)=sin(0.3)*sin(0.5); m(3,1)=-cos(0.3)
  m(1,2)=-sin(0.5); m(2,2)=cos(0.5); m(3,2)=0.0
  m(1,3)=cos(0.5)*cos(0.3); m(2,3)=cos(0.3)*sin(0.5); m(3,3)=sin(0.3)
  write(*,'(a,9(1x,z8.8))') 'll2g2g1 ', m
  ! cca2ccbm with that matrix's transpose applied to ll2ccn(.5,.3)
  u = (/ cos(0.5)*cos(0.3), sin(0.5)*cos(0.3), sin(0.3) /)
  do k=1,3
    w(k) = (m(1,k)*u(1) + m(2,k)*u(2)) + m(3,k)*u(3)
  end do
  write(*,'(a,3(1x,z8.8),3(1x,es16.9))') 'cca2ccbm(T) ', w, w
  ! rot2daff generic: points (2,1),(-1,0.5) by 0.7 about (0.3,-0.2)
  c = cos(0.7); s = sin(0.7)
  b(1,1)=c; b(2,1)=s; b(1,2)=-s; b(2,2)=c
  t(1) = (0.3 - b(1,1)*0.3) - b(1,2)*(-0.2)
  t(2) = (-0.2 - b(2,1)*0.3) - b(2,2)*(-0.2)
  write(*,'(a,2(1x,z8.8))') 'rot2daff p1 ', t(1) + (b(1,1)*2.0+b(1,2)*1.0), t(2) + (b(2,1)*2.0+b(2,2)*1.0)
  write(*,'(a,2(1x,z8.8))') 'rot2daff p2 ', t(1) + (b(1,1)*(-1.0)+b(1,2)*0.5), t(2) + (b(2,1)*(-1.0)+b(2,2)*0.5)
  write(*,'(a,2(1x,z8.8))') 'rot about (1,1) ', (1.0 - cos(a(3))*1.0) - (-sin(a(3)))*1.0 + (cos(a(3))*1.0), &
        ((1.0 - sin(a(3))*1.0) - cos(a(3))*1.0) + (sin(a(3))*1.0)
  write(*,'(a,z8.8,1x,z8.8)') 'cos/sin pi2 ', cos(a(3)), sin(a(3))
  write(*,'(a,z8.8,1x,z8.8)') 'cos/sin 0.7 ', c, s
  ! m22invert (4,2,7,6) col-major: b11=4 b21=2 b12=7 b22=6
  d = 4.0*6.0 - 2.0*7.0
  write(*,'(a,4(1x,z8.8))') 'inv ', 6.0/d, -2.0/d, -7.0/d, 4.0/d
  write(*,'(a,4(1x,es16.9))') 'inv ', 6.0/d, -2.0/d, -7.0/d, 4.0/d
  write(*,'(a,5(1x,z8.8))') 'fractions ', 3.0/7.0, 3.0/14.0, 5.0/14.0, 1.0/14.0, 3.0/28.0
end program
